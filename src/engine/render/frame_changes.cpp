#include "engine/render/frame_changes.h"

#include <algorithm>
#include <bit>

namespace eng {
namespace {

// Pixels two areas may waste by being drawn as one (small neighbours are cheaper drawn together).
constexpr int64_t kMergeSlack = 32 * 32;

bool SameColor(const Color& a, const Color& b) {
    return std::bit_cast<uint32_t>(a.r) == std::bit_cast<uint32_t>(b.r) &&
           std::bit_cast<uint32_t>(a.g) == std::bit_cast<uint32_t>(b.g) &&
           std::bit_cast<uint32_t>(a.b) == std::bit_cast<uint32_t>(b.b) &&
           std::bit_cast<uint32_t>(a.a) == std::bit_cast<uint32_t>(b.a);
}

bool Overlap(const IntRect& a, const IntRect& b) {
    return !Intersect(a, b).Empty();
}

}  // namespace

int64_t FrameChanges::AreaPixels() const {
    int64_t n = 0;
    for (const IntRect& a : areas_) n += a.Area();
    return n;
}

void FrameChanges::AddChanged(const FrameRecord& record, const RecordedDraw& d) {
    if (d.clipExact && d.pieceCount > 0) {
        auto pieces =
            record.Pieces().subspan(static_cast<size_t>(d.firstPiece), static_cast<size_t>(d.pieceCount));
        for (const IntRect& p : pieces) areas_.push_back(p);
        return;
    }
    if (!d.bounds.Empty()) areas_.push_back(d.bounds);
}

void FrameChanges::Merge() {
    // Areas that cost no more drawn as one than apart are joined, until none are.
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < areas_.size(); ++i) {
            for (size_t j = i + 1; j < areas_.size(); ++j) {
                IntRect u = Union(areas_[i], areas_[j]);
                if (u.Area() > areas_[i].Area() + areas_[j].Area() + kMergeSlack) continue;
                areas_[i] = u;
                areas_[j] = areas_.back();
                areas_.pop_back();
                merged = true;
                j = i;  // look at the grown area's neighbours again
            }
        }
    }
    // Too many left: join the pair that wastes least, until few enough.
    while (areas_.size() > static_cast<size_t>(kMaxAreas)) {
        size_t bi = 0, bj = 1;
        int64_t best = INT64_MAX;
        for (size_t i = 0; i < areas_.size(); ++i)
            for (size_t j = i + 1; j < areas_.size(); ++j) {
                int64_t waste = Union(areas_[i], areas_[j]).Area() - areas_[i].Area() - areas_[j].Area();
                if (waste < best) {
                    best = waste;
                    bi = i;
                    bj = j;
                }
            }
        areas_[bi] = Union(areas_[bi], areas_[bj]);
        areas_[bj] = areas_.back();
        areas_.pop_back();
    }
}

bool FrameChanges::Find(const FrameRecord& shown, const FrameRecord& next) {
    areas_.clear();
    const int width = next.RecordedWidth(), height = next.RecordedHeight();
    if (width != shown.RecordedWidth() || height != shown.RecordedHeight() || width <= 0 || height <= 0 ||
        !SameColor(shown.ClearColor(), next.ClearColor()))
        return false;
    std::span<const RecordedDraw> oldDraws = shown.Draws(), newDraws = next.Draws();

    // Pair the draws of equal content: the k-th of a kind in the old frame with the k-th in the new.
    auto keys = [](std::span<const RecordedDraw> draws, std::vector<Key>& out) {
        out.resize(draws.size());
        for (size_t i = 0; i < draws.size(); ++i) out[i] = {draws[i].hash, static_cast<int>(i)};
        std::sort(out.begin(), out.end(), [](const Key& a, const Key& b) {
            return a.hash != b.hash ? a.hash < b.hash : a.index < b.index;
        });
    };
    keys(oldDraws, oldKeys_);
    keys(newDraws, newKeys_);
    matchOfNew_.assign(newDraws.size(), -1);
    oldMatched_.assign(oldDraws.size(), 0);
    for (size_t i = 0, j = 0; i < oldKeys_.size() && j < newKeys_.size();) {
        if (oldKeys_[i].hash < newKeys_[j].hash) {
            ++i;
        } else if (newKeys_[j].hash < oldKeys_[i].hash) {
            ++j;
        } else {
            int o = oldKeys_[i].index, n = newKeys_[j].index;
            if (next.SameDraw(newDraws[n], shown, oldDraws[o])) {
                matchOfNew_[n] = o;
                oldMatched_[o] = 1;
            }
            ++i;
            ++j;
        }
    }

    // Draws kept must keep their order: a pixel they share would otherwise blend the other way round.
    int last = -1;
    for (size_t n = 0; n < newDraws.size(); ++n) {
        if (!newDraws[n].bounded) return false;
        int o = matchOfNew_[n];
        if (o < 0) continue;
        if (o <= last) return false;
        last = o;
    }
    for (size_t o = 0; o < oldDraws.size(); ++o) {
        if (oldMatched_[o]) continue;
        if (!oldDraws[o].bounded) return false;
        AddChanged(shown, oldDraws[o]);
    }
    for (size_t n = 0; n < newDraws.size(); ++n)
        if (matchOfNew_[n] < 0) AddChanged(next, newDraws[n]);
    const IntRect screen{0, 0, width, height};
    for (IntRect& a : areas_) a = Intersect(a, screen);
    std::erase_if(areas_, [](const IntRect& a) { return a.Empty(); });
    Merge();

    // A draw whose pixels depend on where the clip cuts it is redrawn whole wherever it is redrawn.
    for (bool grown = true; grown;) {
        grown = false;
        for (const RecordedDraw& d : newDraws) {
            if (d.clipExact || d.bounds.Empty()) continue;
            for (IntRect& a : areas_) {
                if (!Overlap(a, d.bounds) || a.Contains(d.bounds)) continue;
                a = Union(a, d.bounds);
                grown = true;
            }
        }
        if (grown) Merge();
    }

    return static_cast<double>(AreaPixels()) <= kMaxShare * static_cast<double>(screen.Area());
}

}  // namespace eng
