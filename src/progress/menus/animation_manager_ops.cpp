// AnimationManager: the operations bound to the menus' buttons.

#include <string>

#include "board/level_data.h"
#include "core/level_editor_base.h"
#include "core/session_keys.h"
#include "core/session_status.h"
#include "core/text_parse.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "progress/init_script.h"
#include "progress/menus/animation_manager.h"
#include "progress/menus/map_scene.h"
#include "progress/menus/menu_manager.h"
#include "progress/menus/rewarded_video_link.h"
#include "sound/sound_base.h"

namespace {
constexpr const char* kGameScene = "game";
constexpr const char* kCanvas = "Canvas";
constexpr const char* kPriceChild = "Price";
constexpr const char* kCountChild = "Count";
constexpr int kMaxPrice = 1000000;

// Creates the configuration when no instance is set yet, so callers can use the result without a
// check.
const LevelEditorBase& Config() {
    return LevelEditorBase::THIS ? *LevelEditorBase::THIS : LevelEditorBase::Create();
}

void Click() {
    sounds::Play(&SoundBase::click);
}

// The whole number in the text of `owner`'s child `child` ("12", "x 250"); nothing when it does not parse
// or is out of range.
std::optional<int> NumberIn(const eng::Object& owner, const char* child, std::string_view drop) {
    const eng::Object* o = owner.Find(child);
    const eng::Text* text = o ? o->Get<eng::Text>() : nullptr;
    if (!text) return std::nullopt;
    std::string s = text->text;
    // An empty drop has to skip the loop: find would match at 0 each time and erase nothing, so it
    // would never end. With "x " dropped, "x 250" parses as 250.
    if (!drop.empty())
        for (size_t at = s.find(drop); at != std::string::npos; at = s.find(drop)) s.erase(at, drop.size());
    const std::optional<int32_t> n = ParseDecimalInt(TrimWhite(s));
    // Both bounds are inclusive: 0 and 1000000 pass, 1000001 gives nothing.
    if (!n || *n < 0 || *n > kMaxPrice) return std::nullopt;
    return *n;
}

void OpenGemShop() {
    MenuManager::OpenGemShop();
}
}  // namespace

// One handler serves several menus and picks its action by the object's name; under any other name
// it only plays the click.
void AnimationManager::Play() {
    Click();
    const std::string_view name = object().Name();
    if (name == kPreFailedBanner) {
        ContinueForGems();
    } else if (name == kMenuGameOver || name == kPlayMain) {
        GoToMap();
    } else if (name == kMenuPlay) {
        if (InitScript::Lifes >= 1) {
            LoadScene(kGameScene);
        } else {
            BuyLifeShop();
        }
    }
}

// Buys extra moves and resumes the session. The gem check comes first, so a player who cannot pay
// is sent to the gem shop with the limit and status untouched: at a cost of 5, 4 gems open the
// shop and 5 are enough.
void AnimationManager::ContinueForGems() {
    const int cost = Config().FailedCost;
    if (InitScript::Gems < cost) {
        OpenGemShop();
        return;
    }
    // A cost of 0 makes the continue free and skips the spend.
    if (cost > 0) InitScript::SpendGems(cost);
    LevelData::LimitAmount(LevelData::LimitAmount() + Config().ExtraFailedMoves);
    session_status::Set(GameState::WaitAfterClose);
    // Hide is used because CloseMenu on the failed banner sets GameOver, which would overwrite the
    // status set just above.
    Hide();
}

void AnimationManager::ShowAds() {
    // The advertising service pays this menu's reward on a later frame, only for a video watched to the
    // end; anything else changes nothing and the menu stays open.
    rewarded_video_link::Offer(object().Name());
}

// The price is read from the button's own text, so the amount charged is the amount displayed.
// Nothing is spent until the text has parsed and the balance covers it; a balance equal to the
// price is enough.
void AnimationManager::BuyLife(eng::Object& button) {
    Click();
    const std::optional<int> price = NumberIn(button, kPriceChild, "");
    if (!price) {
        eng::Log::Error("The lives price does not read as a number");
        return;
    }
    if (InitScript::Gems < *price) {
        OpenGemShop();
        return;
    }
    InitScript::SpendGems(*price);
    InitScript::RestoreLifes();
    CloseMenu();
}

void AnimationManager::BuyLifeShop() {
    Click();
    // With lives at or above the cap there is nothing to refill, so the shop stays shut.
    if (InitScript::Lifes >= InitScript::CapOfLife) return;
    if (MenuManager* menus = MenuManager::Instance.Get()) menus->ShowLifeShop();
}

void AnimationManager::BuyGems() {
    Click();
    OpenGemShop();
}

void AnimationManager::Buy(eng::Object& pack) {
    Click();
    const std::string& name = pack.Name();
    // Accepts exactly Pack1 to Pack4; Pack5 fails on its digit and Pack10 on its length.
    if (name.size() != 5 || name.compare(0, 4, "Pack") != 0 || name[4] < '1' || name[4] > '4') return;
    const std::optional<int> count = NumberIn(pack, kCountChild, "x ");
    if (!count) {
        eng::Log::Error("The gem pack count does not read as a number");
        return;
    }
    // Records the amount awaiting purchase; no gems are added in this method.
    InitScript::waitedPurchaseGems = *count;
    CloseMenu();
}

// Grants the same extra moves as ContinueForGems but charges nothing. Each call raises the limit
// again: 10 with 5 extra moves becomes 15, then 20.
void AnimationManager::GoOnFailed() {
    LevelData::LimitAmount(LevelData::LimitAmount() + Config().ExtraFailedMoves);
    session_status::Set(GameState::WaitAfterClose);
    Hide();
}

// The loading screen goes up before the load is requested; without a menu manager the load still
// starts, just uncovered.
void AnimationManager::LoadScene(const std::string& scene) {
    if (MenuManager* menus = MenuManager::Instance.Get()) menus->ShowLoading();
    engine().LoadSceneAsync(scene);
}

void AnimationManager::GoToMap() {
    Click();
    LoadScene(map_scene::ReturnScene(engine()));
}

void AnimationManager::GoToNextLevel() {
    Click();
    eng::Store& store = engine().store();
    // A missing key counts as level 1, so the first step leads to level 2. The store is saved
    // before the load so that the new number is already in place.
    store.SetInt(session_keys::kOpenLevel, store.GetInt(session_keys::kOpenLevel, 1) + 1);
    store.Save();
    LoadScene(kGameScene);
}

void AnimationManager::LoseLifeAndGoMap() {
    InitScript::SpendLife(1);
    GoToMap();
}

void AnimationManager::Pause() {
    session_status::Set(GameState::Pause);
}

void AnimationManager::PlayTutorial() {
    session_status::Set(GameState::Playing);
    Hide();
}

// Shows the game-over menu before hiding this one, which is switched off at once with no shrink.
void AnimationManager::ShowGameOver() {
    Click();
    if (eng::Object* canvas = engine().Find(kCanvas))
        if (eng::Object* over = canvas->Find(kMenuGameOver)) over->SetActive(true);
    object().SetActive(false);
}

void AnimationManager::ShowMenu(eng::Object& menu) {
    Click();
    menu.SetActive(true);
}

void AnimationManager::ShowLoading(eng::Object& loading) {
    Click();
    loading.SetActive(true);
}

void AnimationManager::ShowSettings(eng::Object& menuSettings) {
    Click();
    // Toggles on the panel's own flag, so a second press hides it again, even under an inactive
    // parent.
    menuSettings.SetActive(!menuSettings.ActiveSelf());
}

void AnimationManager::ShowVipInfoDialog() {
    Click();
    if (MenuManager* menus = MenuManager::Instance.Get()) menus->ShowVipInfoDialog();
}

void AnimationManager::PrivacyOpen() {
    // The privacy page opens once the privacy dialog exists; the desktop game opens no browser.
    CloseMenu();
}

void AnimationManager::Quit() {
    Click();
    // Inside the game scene, quitting returns to the map and gives one life back first; from any
    // other scene it ends the application.
    if (SceneName() == kGameScene) {
        InitScript::AddLife(1);
        GoToMap();
        return;
    }
    engine().Quit();
}
