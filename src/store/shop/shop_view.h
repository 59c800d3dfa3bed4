#pragma once
// ShopView: the shop's main window. It rests off screen at originalPosition and slides in to (0, 0)
// and back (see window_slide).

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class ShopView : public eng::Component {
public:
    static eng::Ref<ShopView> instance;
    // Where the window rests when out of sight (set from the scene's layout when it is created).
    eng::Vec2 originalPosition{0, 0};

    void ShowWindow();
    void HideWindow();
    // Bound to the window's close button: the shop closes.
    void CloseShop();

    void Awake() override;
    void OnDestroy() override;
};
