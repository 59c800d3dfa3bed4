/*
 * Rewrites both labels from VipStatus on a timer that runs only while the window is enabled, so
 * nothing is cached here and an extension of VIP shows at the next tick.
 */
#include "store/vip/vip_info_view.h"

#include "engine/core/object.h"
#include "engine/format/composite.h"
#include "engine/ui/text.h"
#include "sound/sound_base.h"
#include "store/shop/shop.h"
#include "store/vip/vip_status.h"

void VipInfoView::OnEnable() {
    Invoke([this] { RefreshCounter(); }, kFirstRefresh, kRefreshPeriod);
}

void VipInfoView::OnDisable() {
    // Each showing starts a new timer, so the old one must end here.
    CancelInvoke();
}

void VipInfoView::RefreshCounter() {
    if (eng::Text* text = countdownText.Get()) text->text = VipStatus::ExpirationCountdown();
    if (eng::Text* text = vipPointText.Get()) text->text = eng::Format(kPointsFormat, VipStatus::VipPoints());
}

void VipInfoView::ShowShop() {
    sounds::Play(&SoundBase::click);
    Shop::Open(false);
}

void VipInfoView::Close() {
    sounds::Play(&SoundBase::click);
    object().SetActive(false);
}
