#pragma once
// The building blocks of the menus: a dimmed full-screen menu with a panel ("Image") and a ribbon title,
// labelled buttons bound to a menu operation, and labels. Sizes are reference pixels of the 720×1280
// canvas; menu text is never smaller than kMinText.

#include <functional>
#include <string>

#include "engine/base/math.h"

namespace eng {
class Button;
class Object;
class Text;
}  // namespace eng

class AnimationManager;

namespace menu_widgets {

inline constexpr float kMinText = 26.0f;
inline const eng::Color kInk = eng::Color::Hex(0x5A2A82);
inline const eng::Color kRibbonOutline = eng::Color::Hex(0x7A1238);
inline const eng::Color kGreenOutline = eng::Color::Hex(0x1D5E12);

// A label of `size` px (at least kMinText) that shrinks to fit its box.
eng::Text* Label(eng::Object* parent, const std::string& name, const std::string& text, float size,
                 eng::Vec2 at, eng::Vec2 box, eng::Color colour = kInk);
// A picture widget.
eng::Object* Picture(eng::Object* parent, const std::string& name, const std::string& art, eng::Vec2 at,
                     eng::Vec2 size);

// A menu called `name`: the dimmed full-screen root (which swallows presses) holding the panel "Image"
// of `panelSize` with a ribbon title, and its AnimationManager (popping the panel). Hidden.
AnimationManager* Menu(eng::Object* canvas, const std::string& name, const std::string& title,
                       eng::Vec2 panelSize);
// The panel of a menu built by Menu.
eng::Object* Panel(AnimationManager& menu);

// A button with `art` and a white outlined label, bound to `operation` of `menu`.
eng::Button* Button(AnimationManager& menu, eng::Object* parent, const std::string& name, const char* art,
                    const std::string& text, eng::Vec2 at, eng::Vec2 size, const std::string& operation,
                    std::function<void(AnimationManager&)> call);
// The same for an operation that takes the pressed button (BuyLife).
eng::Button* ButtonOn(AnimationManager& menu, eng::Object* parent, const std::string& name, const char* art,
                      const std::string& text, eng::Vec2 at, eng::Vec2 size, const std::string& operation,
                      std::function<void(AnimationManager&, eng::Object& button)> call);
// The round close button at the panel's top-right corner, bound to CloseMenu.
eng::Button* CloseButton(AnimationManager& menu);

}  // namespace menu_widgets
