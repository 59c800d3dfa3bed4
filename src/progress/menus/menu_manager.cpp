// MenuManager: the single menu holder of a scene.

#include "progress/menus/menu_manager.h"

#include <algorithm>

#include "board/board_session.h"
#include "core/session_status.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "progress/init_script.h"
#include "progress/menus/animation_manager.h"
#include "progress/menus/pre_play_banner.h"
#include "progress/menus/purchased_menu.h"
#include "progress/menus/tutorial.h"

eng::Ref<MenuManager> MenuManager::Instance;
eng::Event<> MenuManager::OnMenuLeadboard;

namespace {
constexpr const char* kCanvasLoading = "CanvasLoading";
}  // namespace

void MenuManager::Awake() {
    // A second manager leaves before it touches Instance or Loading, so the first one stays in
    // charge.
    if (Instance && Instance.Get() != this) {
        engine().Destroy(&object());
        return;
    }
    Instance = this;
    // A Loading object that is already set wins; otherwise the first child of the loading canvas
    // is used, if it has one.
    if (!Loading)
        if (eng::Object* canvas = engine().Find(kCanvasLoading); canvas && canvas->ChildCount() > 0)
            Loading = canvas->Child(0);
}

void MenuManager::OnDestroy() {
    // The comparison matters because a rejected second manager is destroyed too, and must not
    // clear the handle to the live one.
    if (Instance.Get() == this) Instance.Reset();
}

void MenuManager::OnEnable() {
    session_status::OnStatus.Add(this, &MenuManager::OnStatus);
}

void MenuManager::OnDisable() {
    session_status::OnStatus.Remove(this, &MenuManager::OnStatus);
}

void MenuManager::Update() {
    const eng::Input* input = engine().Get<eng::Input>();
    if (!input || !input->KeyDown(eng::Key::Escape)) return;
    // The open shop uses up the key even when shopBack is not set, so a menu beneath it is not
    // closed by the same press.
    if (shopOpen && shopOpen()) {
        if (shopBack) shopBack();
        return;
    }
    CloseTopMenu();
}

void MenuManager::OnStatus(GameState state) {
    switch (state) {
        case GameState::PlayMenu:
            ShowPlayMenu();
            OnMenuLeadboard.Invoke();
            break;
        case GameState::GameOver:
            ShowFailed();
            // The life is spent here, on the status change, so each GameOver status received costs
            // one life.
            InitScript::SpendLife(1);
            OnMenuLeadboard.Invoke();
            break;
        case GameState::PreFailed:
            ShowPreFailed();
            break;
        case GameState::Pause:
            ShowPause();
            break;
        case GameState::WinMenu:
            ShowWin();
            OnMenuLeadboard.Invoke();
            break;
        case GameState::PrePlayBanner:
            ShowPrePlayBanner();
            break;
        default:
            break;
    }
}

bool MenuManager::OfferTip() {
    // The flag belongs to this manager, so a new manager can offer a tip again.
    if (tipOffered_ || !MenuTutorial) return false;
    const BoardSession* session = BoardSession::Current();
    eng::Object* canvas = engine().Find("Canvas");
    // Each requirement is tested before the flag is set, so a failed attempt does not use up the
    // offer. On false the pre-play banner starts play itself.
    if (!session || !session_status::HasHolder() || !canvas || !canvas->Find("PreTutorial") ||
        !Tutorial::TipFor(session->currentLevel))
        return false;
    // Set before the status call, so that a nested OfferTip during it returns false.
    tipOffered_ = true;
    session_status::ShowPreTutorial();
    return true;
}

void MenuManager::Show(const eng::Ref<eng::Object>& menu) {
    if (eng::Object* o = menu.Get()) o->SetActive(true);
}

void MenuManager::ShowPurchased(BoostType kind) {
    eng::Object* popup = MenuPurchased.Get();
    if (!popup) return;
    // The picture and text are set while the popup is still to be activated, so it does not appear
    // with those of an earlier boost.
    if (PurchasedMenu* menu = popup->Get<PurchasedMenu>()) menu->SetIconSprite(kind);
    popup->SetActive(true);
}

std::function<void()> MenuManager::openGemShop;
std::function<bool()> MenuManager::shopOpen;
std::function<void()> MenuManager::shopBack;
std::function<void()> MenuManager::openVipInfo;

// Static, so that callers such as BoostShop need no manager: with the hook set it works without
// one, and with neither hook nor manager it does nothing.
void MenuManager::OpenGemShop() {
    if (openGemShop) {
        openGemShop();
        return;
    }
    if (MenuManager* menus = Instance.Get()) menus->ShowCurrencyShop();
}

void MenuManager::ShowCurrencyShop() {
    // Tested here as well, for callers that come straight to this method. The hook must not call
    // back into ShowCurrencyShop or OpenGemShop, or the calls would recurse without end.
    if (openGemShop) {
        openGemShop();
        return;
    }
    Show(MenuCurrencyShop);
}
void MenuManager::ShowLifeShop() {
    Show(MenuLifeShop);
}
void MenuManager::ShowTutorial() {
    Show(MenuTutorial);
}
void MenuManager::ShowPrivacyPolicyDialog() {
    Show(PrivacyPolicyDialog);
}
void MenuManager::ShowVipInfoDialog() {
    if (openVipInfo) {
        openVipInfo();
        return;
    }
    Show(VipInfoDialog);
}
void MenuManager::ShowPlayMenu() {
    Show(MenuPlay);
}
void MenuManager::ShowPreFailed() {
    Show(PreFailedBanner);
}
void MenuManager::ShowFailed() {
    Show(MenuFailed);
}
void MenuManager::ShowPause() {
    Show(MenuPause);
}
void MenuManager::ShowWin() {
    Show(MenuWin);
}
void MenuManager::ShowCongratulations() {
    Show(CongratulationsMenu);
}

void MenuManager::ShowPrePlayBanner() {
    eng::Object* o = PrePlayBanner.Get();
    if (!o) return;
    // The leading :: names the class, which the member PrePlayBanner hides inside MenuManager. The
    // banner's own Show fills in its texts and arms its Finish, which plain activation would not
    // do; an object without that component is just activated.
    if (::PrePlayBanner* banner = o->Get<::PrePlayBanner>())
        banner->Show();
    else
        o->SetActive(true);
}

void MenuManager::ShowLevelCleared(bool on) {
    if (eng::Object* o = PreWinBanner.Get()) o->SetActive(on);
}

void MenuManager::ShowLoading() {
    eng::Object* loading = Loading.Get();
    if (!loading) return;
    loading->SetActive(true);
    // Restarts the timer on a repeated call. If a second call comes 0.6 s after the first, the
    // screen hides at 1.6 s, not at 1.0 s when the first timer would have fired.
    CancelInvoke();
    Invoke([this] { HideLoading(); }, kLoadingTime);
}

void MenuManager::HideLoading() {
    if (eng::Object* loading = Loading.Get()) loading->SetActive(false);
}

// Searches from the narrowest source to the widest: the held menus, then those on the shown list,
// then all the engine's objects. It compares object names, not the names of the fields. Returns
// nullptr when nothing matches.
eng::Object* MenuManager::MenuByName(std::string_view name) const {
    // A menu field added to the class must be listed here too, or this first step will not find
    // it.
    const eng::Ref<eng::Object>* all[] = {
        &raycaster,           &MenuPlay,         &MenuPause,           &MenuWin,
        &MenuFailed,          &MenuCurrencyShop, &PrePlayBanner,       &PreFailedBanner,
        &PreWinBanner,        &RewardPopup,      &MenuLifeShop,        &MenuBoostShop,
        &MenuSettings,        &MenuPurchased,    &MenuTutorial,        &Loading,
        &CongratulationsMenu, &AdsStatement,     &PrivacyPolicyDialog, &VipInfoDialog};
    for (const eng::Ref<eng::Object>* ref : all)
        if (eng::Object* o = ref->Get(); o && o->Name() == name) return o;
    // Menus held under another menu (the settings of the pause menu) are found by their controller.
    for (const eng::Ref<AnimationManager>& m : shown_)
        if (m && m->object().Name() == name) return &m->object();
    // The AnimationManager test keeps an ordinary object with the same name from being taken for a
    // menu.
    for (eng::Object* o : engine().AllObjects())
        if (o->Name() == name && o->Get<AnimationManager>()) return o;
    return nullptr;
}

void MenuManager::MenuShown(AnimationManager& menu) {
    // Removing the menu first keeps it on the list once and moves it to the top: with A and B
    // listed, showing A again gives B, A.
    MenuHidden(menu);
    shown_.emplace_back(&menu);
}

void MenuManager::MenuHidden(AnimationManager& menu) {
    // Handles to menus that no longer exist are swept out on the same pass.
    std::erase_if(shown_, [&](const eng::Ref<AnimationManager>& m) { return !m || m.Get() == &menu; });
}

std::vector<std::string> MenuManager::ShowingMenus() const {
    std::vector<std::string> names;
    for (const eng::Ref<AnimationManager>& m : shown_)
        if (m && m->object().ActiveInHierarchy()) names.push_back(m->object().Name());
    return names;
}

bool MenuManager::MenuShowing() const {
    // The shop has no entry in shown_, so it is asked about separately.
    if (shopOpen && shopOpen()) return true;
    return std::any_of(shown_.begin(), shown_.end(), [](const eng::Ref<AnimationManager>& m) {
        return m && m->object().ActiveInHierarchy();
    });
}

bool MenuManager::CloseTopMenu() {
    // Walks from the most recently shown menu down. Menus already closing are passed over, so a
    // second back press during a closing motion closes the menu beneath.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        AnimationManager* m = it->Get();
        if (!m || !m->object().ActiveInHierarchy() || m->Closing()) continue;
        m->CloseMenu();
        // Return at once: CloseMenu may lead to MenuHidden, which changes shown_ and would
        // invalidate the iterator.
        return true;
    }
    return false;
}
