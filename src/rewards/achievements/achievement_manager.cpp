/*
 * Builds the achievements from the table and pays out the completed ones. Start turns each row
 * into an entry of `achievements` and a list item; on the first run the same entries also fill the
 * static check lists, which outlive the scene. Earning goes by title from
 * HandleCompletedAchievements through EarnAchievement and EarnLater to ShowEarned. Start has to
 * fill the map before a delay ends, because EarnLater looks the title up there.
 */
#include "rewards/achievements/achievement_manager.h"

#include "core/event_manager.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "rewards/achievements/achievement_checker.h"
#include "rewards/achievements/achievement_table.h"
#include "rewards/achievements/achievement_window.h"

eng::Ref<AchievementManager> AchievementManager::instance;
// After the scene loads again, these lists still hold the first run's objects while `achievements`
// holds new ones, so the title is what links the two.
std::map<CATEGORY, std::vector<std::shared_ptr<Achievement>>> AchievementManager::achievementsCheck;
bool AchievementManager::isAchievementsCheckInitialized = false;

namespace {

// Longer than the 0.5 s slide of AchievementView::Hide, so the window is out of view before its
// scene goes.
constexpr float kUnloadDelay = 0.8f;
// The children of a list item (and of the earned pop-up) that SetAchievementInfo fills.
constexpr size_t kTitleChild = 1, kDescriptionChild = 2, kRewardChild = 3, kIconChild = 4;

// The returned name is also the name of the scene object that holds the category's items, so
// renaming one means renaming the other.
const char* CategoryName(CATEGORY category) {
    switch (category) {
        case CATEGORY::CompleteLevel:
            return AchievementManager::CATEGORY_CompleteLevel;
        case CATEGORY::GetScores:
            return AchievementManager::CATEGORY_GetScores;
        case CATEGORY::PlayGameCount:
            return AchievementManager::CATEGORY_PlayGameCount;
    }
    return AchievementManager::CATEGORY_CompleteLevel;
}

void SetChildText(eng::Object& item, size_t index, const std::string& text) {
    eng::Object* child = item.Child(index);
    if (eng::Text* t = child ? child->Get<eng::Text>() : nullptr) t->text = text;
}

// Stacks a list's items from its top, each as tall as the first, and makes the list as tall as they are.
void StackItems(eng::Object& list) {
    float y = 0;
    // Each item sits half its own height below the running top. Heights 100 and 60 give positions
    // 50 and 130 and a list height of 160. An item without a RectTransform adds nothing.
    for (size_t i = 0; i < list.ChildCount(); ++i) {
        eng::Object* item = list.Child(i);
        const eng::RectTransform* rt = item->Get<eng::RectTransform>();
        const float h = rt ? rt->layout.size.y : 0;
        item->SetLocalPosition({0, y + h / 2});
        y += h;
    }
    if (eng::RectTransform* rt = list.Get<eng::RectTransform>()) rt->layout.size.y = y;
}

}  // namespace

// The search covers calls made before Awake has registered a manager. Its result is not stored in
// `instance`.
AchievementManager* AchievementManager::Instance() {
    if (AchievementManager* m = instance.Get()) return m;
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) return nullptr;
    for (eng::Object* o : engine->AllObjects())
        if (AchievementManager* m = o->Get<AchievementManager>(); m && !o->Destroying()) return m;
    return nullptr;
}

void AchievementManager::Awake() {
    if (instance && instance.Get() != this) {
        engine().Destroy(&object());
        return;
    }
    instance = this;
}

void AchievementManager::OnDestroy() {
    // A duplicate destroyed by Awake also comes through here and must not clear the live manager's
    // registration.
    if (instance.Get() == this) instance.Reset();
}

// Limited to this manager's scene, since the scene can be loaded on top of another one that may
// use the same names.
eng::Object* AchievementManager::FindNamed(const std::string& name) const {
    for (eng::Object* o : engine().AllObjects())
        if (o->Name() == name && o->GetScene() == object().GetScene() && !o->Destroying()) return o;
    return nullptr;
}

void AchievementManager::Start() {
    if (eng::Object* tab = FindNamed(kFirstTab)) activeButton = tab->Get<AchievementButton>();
    achievements.clear();
    for (const AchievementRow& row : AchievementTable())
        CreateAchievement(row.category, row.title, row.description, row.goal, row.reward, row.spriteIndex,
                          row.androidId, row.iosId);
    // Set after the loop, not inside it: otherwise only the first row would reach the check lists.
    isAchievementsCheckInitialized = true;
    // The lists, shown or not (the window may be hidden while the scene starts).
    for (eng::Object* list : engine().AllObjects())
        if (list->Tag() == kListTag && list->GetScene() == object().GetScene()) {
            StackItems(*list);
            // With every list hidden, the first tab counts as off, so ChangeCategory below opens
            // it instead of leaving it as it is.
            list->SetActive(false);
        }
    if (AchievementButton* tab = activeButton.Get()) ChangeCategory(*tab);
}

// The title is the key, so a repeated title replaces the earlier entry in `achievements`.
// Dependencies must have been created before; an unknown one is logged and skipped.
void AchievementManager::CreateAchievement(CATEGORY category, const std::string& title,
                                           const std::string& description, int goal, int reward,
                                           int spriteIndex, const std::string& androidId,
                                           const std::string& iosId,
                                           const std::vector<std::string>& dependencies) {
    eng::Object* item =
        engine().Instantiate(achievementItemTemplate, {}, 0, FindNamed(CategoryName(category)));
    auto achievement = std::make_shared<Achievement>(category, title, description, goal, reward, spriteIndex,
                                                     androidId, iosId, item, unlockedSprite);
    // Has to come before SetAchievementInfo, which finds the achievement by its title. The entry
    // is kept even when no list item could be made.
    achievements[title] = achievement;
    if (!isAchievementsCheckInitialized) achievementsCheck[category].push_back(achievement);
    if (item) SetAchievementInfo(CategoryName(category), *item, title);
    for (const std::string& name : dependencies) {
        auto it = achievements.find(name);
        if (it == achievements.end()) {
            eng::Log::Error("Achievement dependency not found: {}", name);
            continue;
        }
        achievement->AddDependency(it->second);
    }
}

// Serves both list items and the earned pop-up, so their templates must keep the same child order.
// Absent children are skipped, a reward of 50 reads "+50", and a spriteIndex outside `sprites`
// leaves the template's picture.
void AchievementManager::SetAchievementInfo(const std::string& parent, eng::Object& item,
                                            const std::string& title) {
    auto it = achievements.find(title);
    if (it == achievements.end()) return;
    const Achievement& a = *it->second;
    if (eng::Object* p = FindNamed(parent)) item.SetParent(p, false);
    item.SetLocalScale(1.0f);
    SetChildText(item, kTitleChild, a.name);
    SetChildText(item, kDescriptionChild, a.description);
    std::string reward = std::to_string(a.reward);
    reward.insert(reward.begin(), '+');
    SetChildText(item, kRewardChild, reward);
    eng::Object* icon = item.Child(kIconChild);
    if (eng::Image* image = icon ? icon->Get<eng::Image>() : nullptr;
        image && a.spriteIndex >= 0 && a.spriteIndex < static_cast<int>(sprites.size()))
        image->art = sprites[static_cast<size_t>(a.spriteIndex)];
}

// Each call starts its own routine, so the delays overlap: three titles requested together are all
// earned after 2 s, not after 2, 4 and 6.
void AchievementManager::EarnAchievement(const std::string& title) {
    StartRoutine(EarnLater(title));
}

// Takes the title by value because the routine outlives the caller's string.
eng::Routine AchievementManager::EarnLater(std::string title) {
    co_await eng::Seconds(kEarnDelay);
    // Done before the lookup, so the title leaves the completed list even when it is unknown or
    // already unlocked.
    AchievementChecker::Earned(title);
    auto it = achievements.find(title);
    if (it == achievements.end()) co_return;
    const std::shared_ptr<Achievement> a = it->second;
    if (!a->EarnAchievement()) co_return;
    ShowEarned(*a);
    // The child goes through the same delay, so it follows its parent by 2 s, about 4 s after the
    // first request.
    if (!a->child.empty()) EarnAchievement(a->child);
}

void AchievementManager::ShowEarned(const Achievement& a) {
    eng::Object* popup = engine().Instantiate(visualAchievement, {}, 0, FindNamed(kEarnedParent));
    // Raised before the pop-up is checked, so the gems do not depend on the template being found.
    EventManager::TriggerEvent(EventManager::EVENT_GemsWin, a.reward);
    if (!popup) return;
    if (eng::Object* status = popup->Child(0))
        if (eng::Image* image = status->Get<eng::Image>()) image->art = unlockedSprite;
    SetAchievementInfo(kEarnedParent, *popup, a.name);
    popup->SetLocalPosition({0, 0});
}

void AchievementManager::HandleCompletedAchievements(const std::vector<std::shared_ptr<Achievement>>& list,
                                                     const std::function<void()>& callback) {
    for (const std::shared_ptr<Achievement>& a : list)
        if (a) EarnAchievement(a->name);
    // Runs as soon as the routines are started, about 2 s before the first achievement is earned.
    if (callback) callback();
}

void AchievementManager::ChangeCategory(AchievementButton& button) {
    AchievementButton* old = activeButton.Get();
    if (eng::ScrollView* scroll = scrollRect.Get()) {
        scroll->content = button.achievementList;
        scroll->SetOffset(0);
    }
    // OnClick toggles, so the On checks are needed: pressing the open tab again only scrolls its
    // list to the start, and the old tab is closed only if it is another one and still open.
    if (!button.On()) button.OnClick();
    if (old && old != &button && old->On()) old->OnClick();
    activeButton = &button;
}

void AchievementManager::ShowWindow() {
    // Shown again before a close's unload: the window stays.
    CancelInvoke();
    if (eng::Object* menu = achievementMenu.Get()) menu->SetActive(true);
    if (AchievementView* view = achievementView.Get()) view->Show();
}

void AchievementManager::CloseAchievementManager() {
    if (AchievementView* view = achievementView.Get()) view->Hide();
    Invoke([] { AchievementChecker::UnloadAchievementScene(); }, kUnloadDelay);
}

// Unloads at once, without the slide or the delay of CloseAchievementManager.
void AchievementManager::UnloadAchievementScene() {
    AchievementChecker::UnloadAchievementScene();
}
