#pragma once
// ProgressBarScript: the score bar of the game scene, drawn in the world at its object's position: a
// track and, over it, the fill art cut at the shown fraction from the left. The session gives it
// score / star3 every frame; the drawn fill eases towards that value. One live bar (Instance).

#include <string>

#include "engine/core/handle.h"
#include "engine/render/drawable.h"

class ProgressBarScript : public eng::Drawable {
public:
    // The bar of the current scene; tests false when there is none.
    static eng::Ref<ProgressBarScript> Instance;

    // Art of the track and the fill, and the bar's size in world units (centred on the object).
    std::string trackArt = "progress_bar";
    std::string fillArt = "progress_fill";
    eng::Vec2 size{4, 0.4f};
    // How fast the drawn fill follows the value, fractions per second.
    float fillSpeed = 1.5f;

    // Sets the value to show, clamped to 0..1.
    void UpdateDisplay(float fraction);
    // The value last given (clamped) and the fraction drawn now.
    float Target() const { return target_; }
    float Shown() const { return shown_; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Draw(eng::RenderContext& ctx) override;

private:
    float target_ = 0;
    float shown_ = 0;
};
