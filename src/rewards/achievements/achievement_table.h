#pragma once
// The game's 28 achievements, in the order the achievement scene creates them: category, title,
// description, goal, the gems each pays, its category icon and its game-service identifiers.

#include <vector>

#include "rewards/achievements/achievement.h"

struct AchievementRow {
    CATEGORY category;
    const char* title;
    const char* description;
    int goal;
    int reward;
    int spriteIndex;
    const char* androidId;
    const char* iosId;
};

const std::vector<AchievementRow>& AchievementTable();
