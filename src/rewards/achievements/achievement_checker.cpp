/*
 * Turns level and score events into achievement checks and carries completed ones to the
 * achievement scene. Handlers queue tasks, and each timer tick runs one, which scans the manager's
 * list for a category and adds matches to completedAchievements. The next map load then opens the
 * achievement scene, whose own load hands the list to the manager, and Earned takes titles off it.
 * The state is static, and Setup comes before RegisterEventListening because listening depends on
 * a live Timer.
 */
#include "rewards/achievements/achievement_checker.h"

#include <algorithm>
#include <cstdint>

#include "core/event_manager.h"
#include "core/timer.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/store/store.h"
#include "rewards/achievements/achievement.h"
#include "rewards/achievements/achievement_manager.h"

int AchievementChecker::LevelsPlayedTotal = 0;
bool AchievementChecker::isAnyAchievementComplete = false;
std::vector<std::shared_ptr<Achievement>> AchievementChecker::completedAchievements;
std::vector<std::function<void()>> AchievementChecker::tasksList;
bool AchievementChecker::loadWithWindow = false;
eng::Engine* AchievementChecker::engine_ = nullptr;
eng::ListenerId AchievementChecker::sceneListener_ = 0;

namespace {

// The tick of the engine the checker listens to: the engine is alive exactly while its tick is.
eng::Ref<Timer> listeningTick;
// The achievement scene's load on its way, if any.
std::shared_ptr<eng::AsyncOperation> pendingLoad;

// Named functions give StopListening the same address that StartListening received.
void OnCompleteLevel(int32_t level) {
    AchievementChecker::CompleteLevel(level);
}
void OnGetScores(int32_t scores) {
    AchievementChecker::GetScores(scores);
}
void OnTick(int32_t arg) {
    AchievementChecker::OnTimeTick(arg);
}

}  // namespace

eng::Engine* AchievementChecker::ListeningEngine() {
    // The raw pointer cannot tell that its engine is gone, so the tick handle is tested first. Use
    // this method instead of reading engine_ directly.
    if (!listeningTick) engine_ = nullptr;
    return engine_;
}

void AchievementChecker::Setup(eng::Engine& engine) {
    LevelsPlayedTotal = std::max(0, engine.store().GetInt(kLevelsPlayedTotalKey, 0));
    tasksList.clear();
    // An existing Timer is reused. A new one is kept across loads, since the queued checks run
    // only on its ticks.
    if (!Timer::Instance) {
        eng::Object* timer = engine.CreateObject("Timer");
        timer->Add<Timer>();
        engine.KeepAcrossLoads(timer);
    }
}

void AchievementChecker::RegisterEventListening(eng::Engine& engine) {
    // Makes a repeated registration replace the earlier one instead of adding a second scene
    // listener.
    UnRegisterEventListening();
    EventManager::StartListening(EventManager::EVENT_CompleteLevel, &OnCompleteLevel);
    EventManager::StartListening(EventManager::EVENT_GetScores, &OnGetScores);
    EventManager::StartListening(EventManager::EVENT_TimeTick, &OnTick);
    engine_ = &engine;
    listeningTick = Timer::Instance;
    sceneListener_ = engine.sceneLoaded.Add(&AchievementChecker::OnSceneLoaded);
}

void AchievementChecker::UnRegisterEventListening() {
    EventManager::StopListening(EventManager::EVENT_CompleteLevel, &OnCompleteLevel);
    EventManager::StopListening(EventManager::EVENT_GetScores, &OnGetScores);
    EventManager::StopListening(EventManager::EVENT_TimeTick, &OnTick);
    // If the engine is gone there is nothing to remove the listener from, and its id is just
    // forgotten below.
    if (eng::Engine* engine = ListeningEngine()) engine->sceneLoaded.Remove(sceneListener_);
    engine_ = nullptr;
    listeningTick.Reset();
    sceneListener_ = 0;
}

void AchievementChecker::CompleteLevel(int level) {
    eng::Engine* engine = ListeningEngine();
    if (!engine) return;
    if (LevelsPlayedTotal < INT32_MAX) ++LevelsPlayedTotal;
    engine->store().SetInt(kLevelsPlayedTotalKey, LevelsPlayedTotal);
    engine->store().Save();
    // Captured by value because the total may have grown by the time the task runs. Goals are
    // matched by equality, so a goal of 10 is met only by the task that carries 10.
    const int played = LevelsPlayedTotal;
    tasksList.push_back([played] {
        CheckCategory(static_cast<int>(CATEGORY::PlayGameCount),
                      [played](const Achievement& a) { return played == a.goal; });
    });
    // A level of zero or less still counts as a game played but gets no level check.
    if (level > 0)
        tasksList.push_back([level] {
            CheckCategory(static_cast<int>(CATEGORY::CompleteLevel),
                          [level](const Achievement& a) { return level == a.goal; });
        });
}

void AchievementChecker::GetScores(int scores) {
    if (!ListeningEngine()) return;
    // The comparison is strict: a goal of 1000 needs a score of at least 1001.
    tasksList.push_back([scores] {
        CheckCategory(static_cast<int>(CATEGORY::GetScores),
                      [scores](const Achievement& a) { return a.goal < scores; });
    });
}

void AchievementChecker::OnTimeTick(int) {
    if (tasksList.empty()) return;
    // The newest task runs first, so after a completed level its level check precedes the play
    // count check. The task is taken off the list before it runs, so it may safely queue others.
    std::function<void()> task = std::move(tasksList.back());
    tasksList.pop_back();
    if (task) task();
}

void AchievementChecker::CheckCategory(int category,
                                       const std::function<bool(const Achievement&)>& completes) {
    // Uses find so that an unknown category does not add an empty entry.
    auto it = AchievementManager::achievementsCheck.find(static_cast<CATEGORY>(category));
    if (it == AchievementManager::achievementsCheck.end()) return;
    for (const std::shared_ptr<Achievement>& a : it->second) {
        if (!a) continue;
        // The stored flag decides: a copy made by an earlier window may not have seen its earning.
        a->LoadAchievement();
        if (!a->unlocked && completes(*a)) AddAchievementToCompletedList(a);
    }
}

void AchievementChecker::AddAchievementToCompletedList(const std::shared_ptr<Achievement>& achievement) {
    if (!achievement) return;
    // Titles are compared, not pointers, so two copies of one achievement are listed once.
    const bool listed =
        std::any_of(completedAchievements.begin(), completedAchievements.end(),
                    [&](const std::shared_ptr<Achievement>& a) { return a && a->name == achievement->name; });
    if (!listed) completedAchievements.push_back(achievement);
    isAnyAchievementComplete = true;
}

void AchievementChecker::OnSceneLoaded(eng::Scene& scene, eng::LoadMode) {
    if (scene.Name() == kMapScene) {
        // False asks for the earnings alone, without opening the window.
        if (isAnyAchievementComplete) LoadAchievementScene(false);
        return;
    }
    if (scene.Name() != kAchievementScene) return;
    AchievementManager* manager = AchievementManager::Instance();
    if (!manager) return;
    if (!completedAchievements.empty()) {
        // A completion leaves the list only when its delayed earning has run (Earned): one whose earning
        // is cut short by leaving the map is earned on the next map load instead of being lost.
        const std::vector<std::shared_ptr<Achievement>> list = completedAchievements;
        manager->HandleCompletedAchievements(list, [] {});
    }
    if (loadWithWindow) manager->ShowWindow();
}

void AchievementChecker::Earned(const std::string& title) {
    // Empty entries go too. The flag below then follows the list, so the map stops loading the
    // achievement scene once nothing is left.
    std::erase_if(completedAchievements,
                  [&](const std::shared_ptr<Achievement>& a) { return !a || a->name == title; });
    isAnyAchievementComplete = !completedAchievements.empty();
}

void AchievementChecker::LoadAchievementScene(bool withWindow) {
    eng::Engine* engine = ListeningEngine();
    // Lets the window be opened even when no listening is registered.
    if (!engine) engine = eng::Engine::Current();
    if (!engine) return;
    if (AchievementManager* manager = AchievementManager::Instance()) {
        manager->ShowWindow();
        return;
    }
    // A load on its way only learns whether to show the window.
    if (pendingLoad && !pendingLoad->done) {
        // An earlier request for the window is kept: true followed by false still shows it.
        loadWithWindow = loadWithWindow || withWindow;
        return;
    }
    if (engine->GetScene(kAchievementScene)) return;
    // Set before the load starts, because OnSceneLoaded reads it when the scene arrives.
    loadWithWindow = withWindow;
    pendingLoad = engine->LoadSceneAsync(kAchievementScene, eng::LoadMode::Additive);
}

void AchievementChecker::UnloadAchievementScene() {
    eng::Engine* engine = eng::Engine::Current();
    if (engine && engine->GetScene(kAchievementScene)) engine->UnloadSceneAsync(kAchievementScene);
}

void AchievementChecker::ResetState() {
    // Comes first, while the engine pointer and listener id it needs are still held.
    UnRegisterEventListening();
    LevelsPlayedTotal = 0;
    isAnyAchievementComplete = false;
    completedAchievements.clear();
    tasksList.clear();
    loadWithWindow = false;
    pendingLoad.reset();
    // The manager's check lists and their initialised flag are reset as a pair so that they agree.
    AchievementManager::achievementsCheck.clear();
    AchievementManager::isAchievementsCheckInitialized = false;
}
