#pragma once
// The number labels of the map points. Only points on screen hold one: a point that appears takes a label
// from the pool (MapPointsLabels) and gives it back when it leaves, so 200 levels cost a handful of texts.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class TextRenderer;
}

// One pooled label: a world text.
class MapPointLabel : public eng::Component {
public:
    eng::Ref<eng::TextRenderer> text;
    // Sets the text shown.
    void SetLabel(const std::string& label);
    const std::string& Shown() const;
};

// The pool (a stack) of labels. One per map scene (Instance).
class MapPointsLabels : public eng::Component {
public:
    static eng::Ref<MapPointsLabels> Instance;
    // The template labels are made from (a registered template whose object holds a MapPointLabel).
    std::string labelTemplate = "MapPointLabel";
    // Labels in the pool, refreshed every frame.
    int poolCount = 0;
    // Labels made so far.
    int madeCount = 0;

    // A label from the pool, or a new one from the template; nullptr when the template makes none.
    MapPointLabel* Take();
    // Puts `label` back: hidden and parented to the pool.
    void Return(MapPointLabel* label);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<eng::Ref<MapPointLabel>> pool_;
};
