/*
 * Keeps a list of levels that is never empty and an index always inside it, so Current can read
 * without a check.
 */
#include "engine/render/quality_settings.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
float Clamp(float v, float lo, float hi) {
    // A NaN would pass through std::clamp unchanged, so non-finite values become the upper limit.
    return std::isfinite(v) ? std::clamp(v, lo, hi) : hi;
}
}  // namespace

QualitySettings::QualitySettings() {
    SetLevels({});
}

void QualitySettings::SetLevels(std::vector<QualityLevel> levels) {
    if (levels.empty()) levels.push_back(QualityLevel{"Default"});
    for (auto& l : levels) {
        l.particleScale = Clamp(l.particleScale, 0.1f, 1.0f);
        l.artScale = Clamp(l.artScale, 0.25f, 1.0f);
    }
    levels_ = std::move(levels);
    current_ = 0;
}

int QualitySettings::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < levels_.size(); ++i)
        if (levels_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool QualitySettings::SetLevel(int index) {
    if (index < 0 || index >= static_cast<int>(levels_.size())) return false;
    current_ = index;
    return true;
}

int QualitySettings::ParticleCount(int count) const {
    if (count <= 0) return 0;
    // At scale 0.1, 12 particles become 1; 3 would round to 0 and are raised to 1.
    return std::max(1, static_cast<int>(std::lround(count * Current().particleScale)));
}

}  // namespace eng
