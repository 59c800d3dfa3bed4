#pragma once
// AchievementChecker: counts play for the achievements. The game session raises "EventCompleteLevel"
// (the level won, or -1 for a lost game) and "EventGetScores" (the game's score) at its end; each queues
// a check, and the half-second tick runs the newest pending check. A check marks the achievements it
// completes; they are earned (pop-up and gems) the next time the map loads, through the achievement
// scene. Completions not yet earned live in memory only; one whose earning was cut short by leaving the
// map waits for the next map load. Static state, main thread only.
//
// Stored key: "LevelsPlayedTotal" (games finished, won or lost).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace eng {
class Engine;
class Scene;
enum class LoadMode;
}  // namespace eng

class Achievement;

class AchievementChecker {
public:
    static constexpr const char* kLevelsPlayedTotalKey = "LevelsPlayedTotal";
    static constexpr const char* kAchievementScene = "AchievementScene";
    static constexpr const char* kMapScene = "map";

    static int LevelsPlayedTotal;
    static bool isAnyAchievementComplete;
    static std::vector<std::shared_ptr<Achievement>> completedAchievements;
    static std::vector<std::function<void()>> tasksList;
    static bool loadWithWindow;

    // Reads the stored games count, empties the pending checks and makes sure the half-second tick exists.
    static void Setup(eng::Engine& engine);
    // Listens to the two counting events, the tick and the scene loads of `engine` (once; a second call
    // moves the listeners to `engine`).
    static void RegisterEventListening(eng::Engine& engine);
    static void UnRegisterEventListening();

    // One more game finished; a won level (above 0) is also checked against the level goals.
    static void CompleteLevel(int level);
    static void GetScores(int scores);
    // Runs the newest pending check.
    static void OnTimeTick(int);
    static void AddAchievementToCompletedList(const std::shared_ptr<Achievement>& achievement);
    // The delayed earning of `title` has run: it leaves the completed list.
    static void Earned(const std::string& title);
    static void OnSceneLoaded(eng::Scene& scene, eng::LoadMode mode);

    // Shows the window of the loaded achievement scene, or loads the scene on top (showing the window
    // once loaded when `withWindow`).
    static void LoadAchievementScene(bool withWindow = false);
    static void UnloadAchievementScene();

    // Forgets every count, check and completion of the run (a fresh start; tests).
    static void ResetState();

private:
    static void CheckCategory(int category, const std::function<bool(const Achievement&)>& completes);
    static eng::Engine* ListeningEngine();
    static eng::Engine* engine_;
    static eng::ListenerId sceneListener_;
};
