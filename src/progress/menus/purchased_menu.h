#pragma once
// PurchasedMenu: the popup that confirms a boost bought for gems, with the boost's picture and a line of
// text. Entry 0 of `sprites` and `strings` is the colour ball, 1 the aim boost, 2 the extra slot.

#include <array>
#include <string>

#include "core/session_enums.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class PurchasedMenu : public eng::Component {
public:
    std::array<std::string, 3> sprites{"boost_colorball", "boost_aim", "boost_extra"};
    std::array<std::string, 3> strings{"Colour Ball is ready!", "Long Aim is on!", "Extra Bubble is on!"};
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> text;

    // Sets the picture (at its natural size, then scaled twice) and the text for `kind`.
    void SetIconSprite(BoostType kind);
    // Bound to the popup's button: closes it.
    void CloseMenu();
    // Pops the popup in when it is shown.
    void OnEnable() override;
};
