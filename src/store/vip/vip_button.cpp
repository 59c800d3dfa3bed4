/*
 * Keeps the badge's number current by a repeating timer and by direct calls when points change,
 * both ending in RefreshCounter. Enabling claims the shared instance and the menu's hook, and
 * disabling gives them back. The info window is built once, hidden, and later presses only show
 * it.
 */
#include "store/vip/vip_button.h"

#include <string>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "progress/menus/menu_manager.h"
#include "store/vip/vip_status.h"

eng::Ref<VipButton> VipButton::instance;

void VipButton::OnEnable() {
    instance = this;
    MenuManager::openVipInfo = [] {
        // The lambda captures nothing and looks the badge up when called, so it never holds a
        // stale pointer.
        if (VipButton* button = instance.Get()) button->ShowVipInfo();
    };
    Invoke([this] { RefreshCounter(); }, kFirstRefresh, kRefreshPeriod);
}

void VipButton::OnDisable() {
    CancelInvoke();
    // If another badge was enabled meanwhile, the instance and hook are its own and must stay.
    if (instance.Get() == this) {
        instance = nullptr;
        MenuManager::openVipInfo = nullptr;
    }
}

void VipButton::RefreshCounter() {
    if (eng::Text* text = vipPointText.Get()) text->text = std::to_string(VipStatus::VipPoints());
}

void VipButton::OnVipPointsChange() {
    if (VipButton* button = instance.Get()) button->RefreshCounter();
}

void VipButton::ShowVipInfo() {
    if (!vipInfo) {
        eng::Object* canvas = engine().Find(kInfoCanvas);
        if (!canvas) {
            eng::Log::Error("VIP: the scene has no \"{}\"; the VIP info window cannot open", kInfoCanvas);
            return;
        }
        eng::Object* info = engine().Instantiate(kInfoTemplate, {}, 0, canvas);
        if (!info) return;
        info->SetActive(false);
        info->SetLocalPosition({0, 0});
        info->SetLocalScale(1.0f);
        vipInfo = info;
        if (MenuManager* menus = MenuManager::Instance.Get()) menus->VipInfoDialog = info;
    }
    if (eng::Object* info = vipInfo.Get()) info->SetActive(true);
}
