/*
 * Links the shop's button to rewarded videos and pays gems for a watched one. WatchVideo starts
 * the video, and its callback pays through OnVideoDone, or directly when the button is gone.
 */
#include "store/shop/free_gems_button.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "progress/init_script.h"
#include "progress/menus/rewarded_video_link.h"
#include "sound/sound_base.h"
#include "store/shop/shop_callback_view.h"

void FreeGemsButton::Update() {
    if (auto* button = object().Get<eng::Button>()) button->interactable = rewarded_video_link::Ready();
}

void FreeGemsButton::WatchVideo() {
    sounds::Play(&SoundBase::click);
    const eng::Ref<FreeGemsButton> self(this);
    // Copied now, because the callback cannot read the field once the button is destroyed.
    const int gems = gemsPerVideo;
    rewarded_video_link::Show([self, gems](bool watched) {
        if (FreeGemsButton* button = self.Get()) {
            button->OnVideoDone(watched);
        } else if (watched) {
            InitScript::AddGems(gems);  // the shop closed meanwhile: the reward is still the player's
        }
    });
}

void FreeGemsButton::OnVideoDone(bool watched) {
    // An amount of 0 or less pays nothing and opens no result window.
    if (!watched || gemsPerVideo <= 0) return;
    InitScript::AddGems(gemsPerVideo);
    ShopCallbackView::Show(PurchasedItems{ShopItem(ShopItemIDs::gems, gemsPerVideo)});
}
