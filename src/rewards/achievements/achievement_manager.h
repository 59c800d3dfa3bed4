#pragma once
// AchievementManager: the achievements of the scene "AchievementScene" and its window. When the scene
// starts it creates the 28 achievements of the table with their list items (the run's check lists are
// filled from the first creation only), and it earns completed achievements: 2 s after being asked, an
// achievement not yet unlocked is unlocked, its gems are paid through "EventGemsWin" and a fading
// pop-up tells the player. The window slides in and out and shows one category's list per tab.
// One live instance (Instance); main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "rewards/achievements/achievement.h"

namespace eng {
class Object;
class ScrollView;
}  // namespace eng

class AchievementButton;
class AchievementView;

class AchievementManager : public eng::Component {
public:
    static constexpr const char* CATEGORY_CompleteLevel = "CompleteLevel";
    static constexpr const char* CATEGORY_GetScores = "GetScores";
    static constexpr const char* CATEGORY_PlayGameCount = "PlayGameCount";
    static constexpr const char* kEarnedParent = "EarnAchievementCanvas";
    static constexpr const char* kListTag = "AchievementList";
    static constexpr const char* kFirstTab = "CompleteLevelBtn";
    // Seconds between the request and the earning of an achievement.
    static constexpr double kEarnDelay = 2.0;

    static eng::Ref<AchievementManager> instance;
    // The live manager: the registered one, else the first found in the loaded scenes; nullptr when none.
    static AchievementManager* Instance();

    // Title → achievement, rebuilt each time the scene starts.
    std::map<std::string, std::shared_ptr<Achievement>> achievements;
    // The achievements each counting check goes through, built once per run.
    static std::map<CATEGORY, std::vector<std::shared_ptr<Achievement>>> achievementsCheck;
    static bool isAchievementsCheckInitialized;

    eng::Ref<AchievementView> achievementView;
    eng::Ref<eng::Object> achievementMenu;
    // Templates of a list item and of the earned pop-up.
    std::string achievementItemTemplate = "AchievementItem";
    std::string visualAchievement = "AchievementEarned";
    eng::Ref<eng::ScrollView> scrollRect;
    // Category icons by spriteIndex, and the picture of an unlocked item.
    std::vector<std::string> sprites;
    std::string unlockedSprite = "boost_tick";
    eng::Ref<AchievementButton> activeButton;
    // Seconds of each fade of the earned pop-up.
    int fadeTime = 3;

    // Creates one achievement with its list item under the category's container.
    void CreateAchievement(CATEGORY category, const std::string& title, const std::string& description,
                           int goal, int reward, int spriteIndex, const std::string& androidId,
                           const std::string& iosId, const std::vector<std::string>& dependencies = {});
    // Earns `title` kEarnDelay seconds from now.
    void EarnAchievement(const std::string& title);
    // Earns every achievement of `list` (each after its own delay), then calls `callback`.
    void HandleCompletedAchievements(const std::vector<std::shared_ptr<Achievement>>& list,
                                     const std::function<void()>& callback);
    // Fills `item` for `title` and puts it under the object named `parent`.
    void SetAchievementInfo(const std::string& parent, eng::Object& item, const std::string& title);
    // Shows the tab `button`'s list.
    void ChangeCategory(AchievementButton& button);
    // Slides the window in.
    void ShowWindow();
    // Slides the window out and unloads the scene 0.8 s later.
    void CloseAchievementManager();
    void UnloadAchievementScene();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine EarnLater(std::string title);
    void ShowEarned(const Achievement& achievement);
    eng::Object* FindNamed(const std::string& name) const;
};
