// Opening and closing the shop scene.

#include "store/shop/shop.h"

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "platform/platform_services.h"
#include "platform/purchase/store_sheet.h"
#include "play/game_event.h"
#include "store/shop/shop_callback_view.h"
#include "store/shop/shop_promo_window.h"
#include "store/shop/shop_view.h"
#include "store/store_hooks.h"

eng::Ref<Shop> Shop::instance;
std::string Shop::callScene;
bool Shop::openPromoWindow = false;
bool Shop::isShopOpened = false;
// The largest value stands for "never closed", so OpenInThisFrame does not take frame 0 for a
// closing frame.
uint64_t Shop::closedFrame_ = UINT64_MAX;

namespace {

constexpr const char* kGameScene = "game";

// What the shop took from the scene beneath and gives back on closing.
struct Beneath {
    // An id of 0 means that no listener is registered; GiveBack tests for it before removing.
    eng::ListenerId sceneLoaded = 0;
    eng::ListenerId sceneUnloaded = 0;
    bool pausedGame = false;
    float timeScale = 1;
    GameState status = GameState::Loading;
    bool hadStatus = false;
    // Close was asked while the scene was still loading: it unloads as soon as it has loaded.
    bool closeWhenLoaded = false;
};
// A single record is enough, because Open refuses to run while the shop is open.
Beneath beneath;

// Returns the first component under the slot that implements ShopPromoWindow. PromoOfferView and
// PromoWindowSlide both do, so if both sit there the search order decides which one is used.
ShopPromoWindow* PromoWindowOf(eng::Object* slot) {
    if (!slot) return nullptr;
    std::vector<eng::Component*> found;
    slot->GetAllInChildren<eng::Component>(found, true);
    for (eng::Component* c : found) {
        if (auto* window = dynamic_cast<ShopPromoWindow*>(c)) return window;
    }
    return nullptr;
}

// Gives back the clock and, with `status`, the session state; stops listening to scene loads.
void GiveBack(eng::Engine& engine, bool status = true) {
    // The ids and flags are cleared after use, so a second call, for example from ResetState after
    // Close, changes nothing.
    if (beneath.sceneLoaded) engine.sceneLoaded.Remove(beneath.sceneLoaded);
    if (beneath.sceneUnloaded) engine.sceneUnloaded.Remove(beneath.sceneUnloaded);
    beneath.sceneLoaded = 0;
    beneath.sceneUnloaded = 0;
    // The scale is restored only if Open stopped the clock; otherwise the default of 1 would
    // overwrite the running scale.
    if (beneath.pausedGame) engine.clock().SetTimeScale(beneath.timeScale);
    beneath.pausedGame = false;
    // The session may have ended while the shop was up, so it is looked up again, and its state is
    // set only when it differs.
    if (status && beneath.hadStatus && GameEvent::Instance && GameEvent::Status() != beneath.status)
        GameEvent::SetStatus(beneath.status);
    beneath.hadStatus = false;
}

// The shop scene went with a scene load that replaced every scene (not through Close): the shop is
// closed, the clock runs again, and the new scene keeps its own state.
void OnSceneUnloaded(eng::Scene& scene) {
    // Close clears isShopOpened itself, so an unload that it asked for is not mistaken for a
    // replacement.
    if (scene.Name() != Shop::kSceneName || !Shop::isShopOpened) return;
    eng::Log::Info("Shop: the shop scene was replaced by a scene load; the shop is closed");
    GiveBack(scene.engine(), false);
    Shop::isShopOpened = false;
}

}  // namespace

void Shop::Open(bool promoWindow) {
    eng::Engine* engine = eng::Engine::Current();
    // A second Open would overwrite the saved scene name, time scale and listener ids, and the
    // first ones could no longer be given back.
    if (!engine || isShopOpened) return;
    if (!engine->HasScene(kSceneName)) {
        eng::Log::Error("Shop: the scene \"Shop\" is not registered; the shop stays closed");
        return;
    }
    eng::Scene* active = engine->ActiveScene();
    // The name is kept, not the pointer, because the scene may be gone by the time Close looks for
    // it.
    callScene = active ? active->Name() : std::string();
    openPromoWindow = promoWindow;
    // Starts from an empty record, so no pause or pending close is left over from the last visit.
    beneath = Beneath{};
    beneath.sceneLoaded =
        engine->sceneLoaded.Add([](eng::Scene& scene, eng::LoadMode mode) { OnSceneLoaded(scene, mode); });
    beneath.sceneUnloaded = engine->sceneUnloaded.Add([](eng::Scene& scene) { OnSceneUnloaded(scene); });
    if (GameEvent::Instance) {
        beneath.status = GameEvent::Status();
        beneath.hadStatus = true;
    }
    if (callScene == kGameScene) {
        // The game stands still under the shop: its clock stops, the shop runs on real time.
        beneath.timeScale = engine->clock().TimeScale();
        // The old scale has to be read before this line, or closing the shop would restore 0 and
        // leave the game frozen.
        engine->clock().SetTimeScale(0);
        beneath.pausedGame = true;
    }
    // Set before the load is requested, so a second Open is refused and Close is accepted while
    // the scene is still loading.
    isShopOpened = true;
    engine->LoadSceneAsync(kSceneName, eng::LoadMode::Additive);
}

void Shop::OnSceneLoaded(eng::Scene& scene, eng::LoadMode) {
    if (scene.Name() != kSceneName) return;
    eng::Engine& engine = scene.engine();
    engine.SetActiveScene(&scene);
    if (beneath.closeWhenLoaded) {
        // Cleared before Close runs again, which now finds the scene loaded and takes its normal
        // path.
        beneath.closeWhenLoaded = false;
        Close();
        return;
    }
    Shop* shop = instance.Get();
    if (!shop) return;
    ShopPromoWindow* promo = PromoWindowOf(shop->promoView.Get());
    // The promotion window opens only if it was asked for and the slot holds one; every other case
    // falls through to the main window.
    if (openPromoWindow && promo) {
        promo->ShowWindow();
        return;
    }
    if (openPromoWindow) eng::Log::Warning("Shop: there is no promotion window; the main window opens");
    if (ShopView* view = shop->shopView.Get()) view->ShowWindow();
}

void Shop::Close() {
    eng::Engine* engine = eng::Engine::Current();
    if (!engine || !isShopOpened) return;
    eng::Scene* shopScene = engine->GetScene(kSceneName);
    // The scene is still loading, so there is nothing to unload. isShopOpened stays true and the
    // game stays paused until OnSceneLoaded calls Close again.
    if (!shopScene) {
        beneath.closeWhenLoaded = true;
        return;
    }
    // The scene beneath becomes active again before the shop unloads. If it no longer exists, the
    // active scene is not changed here.
    if (eng::Scene* back = engine->GetScene(callScene)) engine->SetActiveScene(back);
    engine->UnloadSceneAsync(kSceneName);
    GiveBack(*engine);
    isShopOpened = false;
    // OpenInThisFrame compares against this: closed in frame 120, the shop counts as open for the
    // rest of frame 120 and as closed from 121 on.
    closedFrame_ = engine->clock().FrameCount();
}

bool Shop::OpenInThisFrame() {
    if (isShopOpened) return true;
    const eng::Engine* engine = eng::Engine::Current();
    return engine && closedFrame_ == engine->clock().FrameCount();
}

void Shop::Back() {
    eng::Engine* engine = eng::Engine::Current();
    if (!engine || !isShopOpened) return;
    // One press does at most one thing, tested in this order: a purchase under way blocks it, a
    // store sheet may have used it, an open result window is hidden, and only then does the shop
    // close.
    if (plat::PlatformServices* services = plat::PlatformServices::Of(*engine);
        services && services->Purchases().PurchaseInProgress())
        return;
    if (const plat::StoreSheet* sheet = engine->FindComponent<plat::StoreSheet>();
        sheet && sheet->TookBackKey())
        return;
    if (ShopCallbackView* result = ShopCallbackView::instance.Get();
        result && result->object().ActiveSelf()) {
        result->Hide();
        return;
    }
    Close();
}

void Shop::HidePromoOfferWindow() {
    Shop* shop = instance.Get();
    if (!shop) return;
    ShopPromoWindow* promo = PromoWindowOf(shop->promoView.Get());
    // Without the WindowShown test, a call while the promotion window is down would slide it out
    // again and could open the main window.
    if (!promo || !promo->WindowShown()) return;
    promo->HideWindow();
    // The shop stays usable: its main window takes the promotion window's place.
    if (ShopView* view = shop->shopView.Get(); view && !view->object().ActiveSelf()) view->ShowWindow();
}

std::string Shop::WindowShowing() {
    if (!isShopOpened) return "";
    eng::Engine* engine = eng::Engine::Current();
    if (engine) {
        plat::PlatformServices* services = plat::PlatformServices::Of(*engine);
        // The order decides the answer when several are up: a purchase hides the result window's
        // name, the result hides "promo", and "promo" hides "main".
        if (services && services->Purchases().PurchaseInProgress()) return "sheet";
    }
    if (ShopCallbackView* result = ShopCallbackView::instance.Get()) {
        if (result->object().ActiveSelf()) return result->ShowingSuccess() ? "success" : "failed";
    }
    Shop* shop = instance.Get();
    if (!shop) return "";
    if (ShopPromoWindow* promo = PromoWindowOf(shop->promoView.Get()); promo && promo->WindowShown())
        return "promo";
    if (ShopView* view = shop->shopView.Get(); view && view->object().ActiveSelf()) return "main";
    return "";
}

void Shop::ResetState() {
    // Must come before the record is emptied, because GiveBack needs the listener ids and the
    // saved time scale from it.
    if (eng::Engine* engine = eng::Engine::Current()) GiveBack(*engine);
    beneath = Beneath{};
    instance.Reset();
    callScene.clear();
    openPromoWindow = false;
    isShopOpened = false;
    closedFrame_ = UINT64_MAX;
}

void Shop::Awake() {
    instance = this;
    // The hook captures no Shop and looks up the instance when called, so after the shop is
    // destroyed a call finds none and returns.
    StoreHooks::hidePromoOfferWindow = [] { HidePromoOfferWindow(); };
}

void Shop::OnDestroy() {
    // A newer Shop may already have registered itself in Awake, and its handle must not be
    // cleared.
    if (instance.Get() == this) instance.Reset();
}

void Shop::Update() {
    auto* input = engine().Get<eng::Input>();
    ShopCallbackView* result = ShopCallbackView::instance.Get();
    // The result window is looked up each frame, since it may appear later than the shop or go
    // before it.
    if (!input || !result) return;
    if (input->KeyDown(eng::Key::F1)) result->Show();
    if (input->KeyDown(eng::Key::F2)) result->Hide();
}
