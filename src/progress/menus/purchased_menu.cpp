// PurchasedMenu: confirming a boost bought for gems.

#include "progress/menus/purchased_menu.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progress/menus/popup_motion.h"

namespace {
// The natural size of a boost picture in reference pixels, and the popup's enlargement of it.
constexpr float kNaturalSize = 80.0f;
// This multiplies the 80 by 80 layout size set in SetIconSprite, so the picture covers 160 by 160
// reference pixels.
constexpr float kIconScale = 2.0f;

// Gives the shared index into `sprites` and `strings`. A kind outside the three cases ends at 0,
// so the index stays within both arrays.
size_t EntryOf(BoostType kind) {
    switch (kind) {
        case BoostType::ExtraSwitchBallsBoost:
            return 2;
        case BoostType::AimBoost:
            return 1;
        case BoostType::ColorBallBoost:
            return 0;
    }
    return 0;
}
}  // namespace

void PurchasedMenu::SetIconSprite(BoostType kind) {
    const size_t i = EntryOf(kind);
    if (eng::Image* picture = icon.Get()) {
        picture->art = sprites[i];
        picture->preserveAspect = true;
        if (eng::RectTransform* rect = picture->object().Get<eng::RectTransform>())
            rect->layout.size = {kNaturalSize, kNaturalSize};
        picture->object().SetLocalScale(kIconScale);
    }
    // The text is set even when the icon handle is empty, as the two widgets are tested
    // separately.
    if (eng::Text* t = text.Get()) t->text = strings[i];
}

void PurchasedMenu::CloseMenu() {
    popup_motion::Close(*this);
}

void PurchasedMenu::OnEnable() {
    // A popup enabled at zero scale is not popped in.
    if (object().LocalScale().x > 0) popup_motion::Open(object());
}
