/*
 * Recycles number labels through a stack: Take pops the label returned last and instantiates the
 * template only when the stack yields none, while Return hides a label before stacking it. Take
 * does not activate what it hands out, so a recycled label arrives hidden and its user must show
 * it.
 */
#include "progress/map/map_points_labels.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/text_renderer.h"

eng::Ref<MapPointsLabels> MapPointsLabels::Instance;

void MapPointLabel::SetLabel(const std::string& label) {
    if (eng::TextRenderer* t = text.Get()) t->text = label;
}

const std::string& MapPointLabel::Shown() const {
    static const std::string kNone;
    const eng::TextRenderer* t = text.Get();
    return t ? t->text : kNone;
}

void MapPointsLabels::Awake() {
    Instance = this;
}

void MapPointsLabels::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

MapPointLabel* MapPointsLabels::Take() {
    // A label destroyed while pooled resolves to null and is dropped here.
    while (!pool_.empty()) {
        MapPointLabel* label = pool_.back().Get();
        pool_.pop_back();
        if (label) return label;
    }
    eng::Object* made = engine().Instantiate(labelTemplate, {}, 0, &object());
    MapPointLabel* label = made ? made->Get<MapPointLabel>() : nullptr;
    if (!label) {
        if (made) engine().Destroy(made);
        return nullptr;
    }
    ++madeCount;
    return label;
}

void MapPointsLabels::Return(MapPointLabel* label) {
    // Nothing is parented to a pool that is being destroyed.
    if (!label || object().Destroying()) return;
    label->object().SetActive(false);
    label->object().SetParent(&object(), false);
    pool_.emplace_back(label);
}

void MapPointsLabels::Update() {
    poolCount = static_cast<int>(pool_.size());
}
