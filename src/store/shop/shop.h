#pragma once
// Shop: the shop scene ("Shop"), loaded additively over the running scene (map or game) and unloaded
// when closed. Opening remembers the active scene, the session state and the game's time scale; over
// "game" the game's clock stands still while the shop is up. When the scene has loaded it becomes the
// active scene and the main window (or the promotion window) slides in; closing makes the remembered
// scene active again, unloads the shop and gives back the clock and the session state. Main thread.

#include <cstdint>
#include <string>

#include "core/session_enums.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Engine;
class Scene;
enum class LoadMode;
}  // namespace eng

class ShopView;

class Shop : public eng::Component {
public:
    static constexpr const char* kSceneName = "Shop";

    // The shop of the loaded shop scene; tests false when there is none.
    static eng::Ref<Shop> instance;
    // The scene active when the shop was opened.
    static std::string callScene;
    static bool openPromoWindow;
    // True from Open (the start of loading) to Close.
    static bool isShopOpened;

    // The main window and the promotion window's slot (its content implements ShopPromoWindow).
    eng::Ref<ShopView> shopView;
    eng::Ref<eng::Object> promoView;

    // Opens the shop over the running scene (nothing when it is open or loading). With `promoWindow` it
    // opens on the promotion window.
    static void Open(bool promoWindow = false);
    // Closes the shop: the remembered scene is active again, the shop scene unloads.
    static void Close();
    // The back key while the shop is open: the store sheet answers it itself (as a cancel) while it
    // asks; otherwise a result window showing slides out, and with none the shop closes.
    static void Back();
    // Slides the promotion window out; the main window slides in when it is not up already.
    static void HidePromoOfferWindow();
    // Which window shows: "main", "promo", "success", "failed", "sheet" (the store sheet over the
    // shop) or "" while loading or closed.
    static std::string WindowShowing();

    // True while the shop is open and in the frame it closed (a key press that closed it is not the
    // scene's beneath).
    static bool OpenInThisFrame();

    // The statics back to a closed shop (tests and tools).
    static void ResetState();

    void Awake() override;
    void OnDestroy() override;
    // F1 slides the result window in, F2 out.
    void Update() override;

private:
    static uint64_t closedFrame_;
    static void OnSceneLoaded(eng::Scene& scene, eng::LoadMode mode);
};
