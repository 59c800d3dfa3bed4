#pragma once
// Small components of the menu and loading screens: the version label, the background fitted to the
// screen's shape, and the object that removes itself after a while.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Image;
class Object;
class Text;
}  // namespace eng

namespace screen_fit {
// The background scale for a screen of `width` × `height`: k = height ÷ width ÷ `ratio` rounded to one
// decimal (a half to the even digit), plus 0.1. A screen that is not a finite positive size, or a ratio
// that is not, gives 1.0 (the background as authored).
float BackgroundScale(float width, float height, double ratio);
// Applies BackgroundScale for the engine's screen to `background` on all axes.
void Fit(eng::Engine& engine, eng::Object& background, double ratio);
}  // namespace screen_fit

// VersionLabel: "version: " and the game's version.
class VersionLabel : public eng::Component {
public:
    static std::string VersionText();
    eng::Ref<eng::Text> versionText;
    void OnEnable() override;
};

// Background: a hero picture drawn at random from heroSprites, and the background fitted (ratio 1.33).
class Background : public eng::Component {
public:
    static constexpr double kRatio = 1.33;
    std::vector<std::string> heroSprites;
    eng::Ref<eng::Image> heroImage;
    eng::Ref<eng::Object> background;
    void OnEnable() override;
};

// CanvasLoadingImageScaler: the loading screen's background fitted with its own ratio.
class CanvasLoadingImageScaler : public eng::Component {
public:
    eng::Ref<eng::Object> background;
    double backgroundRatio = 1.33;
    void OnEnable() override;
};

// AutoDestroy: removes its object `sec` seconds after it is shown; Hide deactivates it at once.
class AutoDestroy : public eng::Component {
public:
    float sec = 1.0f;
    void OnEnable() override;
    void Hide();
};
