/*
 * Keeps an achievement's unlocked flag in step with the store and its list item. The title is the
 * store key, so objects with the same title share one stored flag, while each holds its own
 * `unlocked` until it loads again.
 */
#include "rewards/achievements/achievement.h"

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"

namespace {
// The status picture of a list item (its first child).
constexpr size_t kStatusChild = 0;
}  // namespace

Achievement::Achievement(CATEGORY category_, std::string name_, std::string description_, int goal_,
                         int reward_, int spriteIndex_, std::string androidId_, std::string iosId_,
                         eng::Ref<eng::Object> item, std::string unlockedSprite_)
    : category(category_),
      name(std::move(name_)),
      description(std::move(description_)),
      androidId(std::move(androidId_)),
      iosId(std::move(iosId_)),
      goal(goal_),
      reward(reward_),
      spriteIndex(spriteIndex_),
      achievementRef(std::move(item)),
      unlockedSprite(std::move(unlockedSprite_)) {
    LoadAchievement();
    if (unlocked) ShowUnlocked();
}

void Achievement::LoadAchievement() {
    eng::Engine* engine = eng::Engine::Current();
    // Without an engine, or with a stored value other than 1, it counts as locked.
    unlocked = engine && engine->store().GetInt(name, 0) == 1;
}

void Achievement::SaveAchievement(bool value) {
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) return;
    engine->store().SetInt(name, value ? 1 : 0);
    engine->store().Save();
}

bool Achievement::EarnAchievement() {
    // Another object with this title may have been earned since this one last loaded.
    LoadAchievement();
    if (unlocked) return false;
    // An expired dependency does not block; a live one is judged by its flag in memory.
    for (const std::weak_ptr<Achievement>& d : dependencies)
        if (std::shared_ptr<Achievement> dependency = d.lock(); dependency && !dependency->unlocked)
            return false;
    ShowUnlocked();
    unlocked = true;
    SaveAchievement(true);
    return true;
}

void Achievement::AddDependency(const std::shared_ptr<Achievement>& dependency) {
    if (!dependency) return;
    // There is room for one title, so a later dependent replaces an earlier one.
    dependency->child = name;
    dependencies.push_back(dependency);
}

void Achievement::ShowUnlocked() const {
    eng::Object* item = achievementRef.Get();
    eng::Object* status = item ? item->Child(kStatusChild) : nullptr;
    // A missing item, child or image is skipped, and earning still goes ahead.
    if (eng::Image* image = status ? status->Get<eng::Image>() : nullptr) image->art = unlockedSprite;
}
