#pragma once
// Achievement: one of the game's achievements (a title, a description, a goal in its category and the
// gems it pays) with its unlocked flag, which is stored under the title (1 = unlocked). The list item
// shown for it in the achievement window is a weak handle: the window can be gone while the
// achievement lives on in the run's check lists. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace eng {
class Object;
}

enum class CATEGORY : int32_t { CompleteLevel = 0, GetScores = 1, PlayGameCount = 2 };

class Achievement {
public:
    CATEGORY category = CATEGORY::CompleteLevel;
    std::string name;
    std::string description;
    bool unlocked = false;
    std::string androidId;
    std::string iosId;
    int goal = 0;
    int reward = 0;
    int spriteIndex = 0;
    // The list item shown for it in the window.
    eng::Ref<eng::Object> achievementRef;
    // The art its list item shows once unlocked.
    std::string unlockedSprite;
    // Achievements that must be unlocked first, and the title of one that depends on this one.
    std::vector<std::weak_ptr<Achievement>> dependencies;
    std::string child;

    // Loads the stored flag and shows the unlocked art on the item when unlocked.
    Achievement(CATEGORY category, std::string name, std::string description, int goal, int reward,
                int spriteIndex, std::string androidId, std::string iosId, eng::Ref<eng::Object> item,
                std::string unlockedSprite);

    const std::string& StoreID() const { return androidId; }
    // Reads the stored flag into `unlocked`.
    void LoadAchievement();
    // Stores the flag (1 or 0) and saves the store at once.
    void SaveAchievement(bool value);
    // Unlocks it: false when already unlocked or a dependency is still locked; otherwise shows the
    // unlocked art, sets and stores the flag and returns true (the caller then earns the child, if any).
    bool EarnAchievement();
    void AddDependency(const std::shared_ptr<Achievement>& dependency);
    // Puts the unlocked art on the list item.
    void ShowUnlocked() const;
};
