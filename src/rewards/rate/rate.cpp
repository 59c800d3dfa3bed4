/*
 * Decides when to ask for a rating and handles the answer. OnEnable tests the scene and CanShow,
 * queues the window, then counts the offer through ShowRate. The button handlers close the window
 * and report the choice; accepting also stores a key that makes CanShow false from then on. The
 * once-per-run flag is static, so it outlives the component when the map is loaded again.
 */
#include "rewards/rate/rate.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/store/store.h"
#include "platform/device/device.h"
#include "progress/menus/animation_manager.h"
#include "rewards/bonus/reward_popup_controller.h"
#include "services/analytics/analytics_main.h"

bool Rate::showedAtThisRun = false;
std::function<bool(const std::string&)> Rate::openStorePage = [](const std::string& link) {
    return plat::OpenUrl(link);
};

namespace {
constexpr const char* kMapScene = "map";
}

void Rate::Awake() {
    androidPackage = plat::ApplicationIdentifier();
}

void Rate::OnEnable() {
    const eng::Scene* active = engine().ActiveScene();
    // The conditions are tested only on enable, so a map left open past the minimum time makes no
    // offer until the component is enabled again.
    if (!active || active->Name() != kMapScene || !CanShow()) return;
    if (eng::Object* window = rateWindow.Get()) RewardPopupController::bonusGames.push_back(window);
    ShowRate();
}

bool Rate::CanShow() const {
    const eng::Store& store = engine().store();
    // With the default limits, second 299 is too early and second 300 passes; stored counts 0 to 5
    // pass and 6 does not.
    return engine().clock().Time() >= minimumTimeFromStart && !showedAtThisRun &&
           store.GetInt(kShowCountKey, 0) < maxShowCount && !store.HasKey(kRatedKey);
}

void Rate::ShowRate() {
    ShowAndroid();
    showedAtThisRun = true;
    eng::Store& store = engine().store();
    store.SetInt(kShowCountKey, store.GetInt(kShowCountKey, 0) + 1);
    store.Save();
}

void Rate::ShowAndroid() {
    Analyze("showRate");
}

void Rate::OnRateButton() {
    eng::Store& store = engine().store();
    // CanShow checks only that this key exists, so its value carries no meaning. It is saved
    // before the store page can take the player out of the game.
    store.SetInt(kRatedKey, 1);
    store.Save();
    HideWindow();
    // Calling an empty std::function throws, so a cleared hook is skipped.
    if (openStorePage) openStorePage(StoreLink());
    Analyze("confirmRate");
}

void Rate::OnCancelRateButton() {
    HideWindow();
    Analyze("cancelRate");
}

void Rate::Analyze(const std::string& data) {
    if (AnalyticsMain* analytics = AnalyticsMain::Instance.Get())
        analytics->CustomEvent(kEventName, {{kEventKey, data}});
}

std::string Rate::StoreLink() const {
    return "market://details?id=" + androidPackage;
}

void Rate::HideWindow() {
    eng::Object* window = rateWindow.Get();
    if (!window || !window->ActiveSelf()) return;
    // A window with an AnimationManager is closed through it; plain deactivation is the fallback.
    if (AnimationManager* controller = window->Get<AnimationManager>())
        controller->CloseMenu();
    else
        window->SetActive(false);
}
