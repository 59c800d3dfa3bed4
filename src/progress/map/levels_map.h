#pragma once
// LevelsMap: the controller of the scene "map". It keeps each level's best stars through the progress
// manager, decides which levels are open (level 1 always; level n once level n - 1 has a star), draws
// every MapLevel point with its stars or its lock, puts the newest-level marker on the newest open level,
// centres the MapCamera on it, and turns a tap on an open point into LevelSelected.
// One per map scene (_instance); the statics work without a map too. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "core/session_enums.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "progress/map/map_events.h"

namespace eng {
class Object;
}

class IMapProgressManager;
class MapCamera;
class MapLevel;

class LevelsMap : public eng::Component {
public:
    // The map of the running map scene; tests false when there is none.
    static eng::Ref<LevelsMap> _instance;
    // Raised with the map and the number when an open level is tapped (InitScript listens).
    static eng::Event<eng::Component*, LevelReachedEventArgs> LevelSelected;
    // Raised when the player reaches a level on the map (no listener in the game yet).
    static eng::Event<eng::Component*, LevelReachedEventArgs> LevelReached;

    // ---- scene data ----
    // The points exist; the refresh on activation runs only when set.
    bool IsGenerated = false;
    // Points the editor would generate.
    int Count = 10;
    // Every point, by Number ascending; found in the scene on first use (GetMapLevels).
    std::vector<eng::Ref<MapLevel>> MapLevels;
    bool StarsEnabled = true;
    ::StarsType StarsType = ::StarsType::Solid;
    ::TranslationType TranslationType = ::TranslationType::Teleportation;
    bool IsClickEnabled = true;
    bool IsConfirmationEnabled = false;
    bool ScrollingEnabled = true;
    eng::Ref<::MapCamera> MapCamera;
    // Point pictures: entries 0-3 for 0-3 stars, entry 4 for a locked point (art names).
    std::vector<std::string> solidStarsSprites;
    // The newest-level marker, moved under the newest open point at kMarkPosition and kMarkScale.
    eng::Ref<eng::Object> lastUnlockedLevelMark;
    static constexpr eng::Vec2 kMarkPosition{0.05f, -0.37f};
    static constexpr eng::Vec2 kMarkScale{1.6f, 1.6f};

    // ---- statics ----
    // False for number < 2; otherwise true exactly when level number - 1 has no stored star.
    static bool IsLevelLocked(int number);
    // CompleteLevel(number, 1).
    static void CompleteLevel(int number);
    // Ignored unless 1 <= starsCount <= 3 and the level is open; otherwise stores the larger of the stored
    // and the given stars and refreshes the map when one is running.
    static void CompleteLevel(int number, int starsCount);
    // A tap on point `number`: raises LevelSelected when it has a listener and the level is open.
    static void OnLevelSelected(int number);
    // The greatest Number among the running map's open points (0 without a map).
    static int LastUnlockedLevel();
    // True unless a widget is under the pointer.
    static bool GetIsClickEnabled();
    static bool IsStarsEnabled();
    static bool GetIsConfirmationEnabled();
    // Forgets the stars of every point of the running map, then refreshes it as on activation.
    static void ClearAllProgress();
    // No action: the map opens levels through LevelSelected only.
    static void GoToLevel(int number);
    // The progress manager in use; the store-backed default is made on first use.
    static IMapProgressManager& MapProgressManager();
    // Puts `manager` in place of the current one (nullptr brings the default back).
    static void OverrideMapProgressManager(std::unique_ptr<IMapProgressManager> manager);
    // The number of packaged levels: "Levels/1", "Levels/2", … up to the first missing file (counted once).
    static int PackagedLevelCount();

    // ---- instance ----
    // The points by number; found in the scene on the first call.
    const std::vector<eng::Ref<MapLevel>>& GetMapLevels();
    // The single point with `number`, or nullptr.
    MapLevel* GetLevel(int number);
    // Refreshes every point from the stored stars and the unlock rule, and places the marker.
    void UpdateMapLevels();
    // Centres the camera on point `number` through its bounded positioning; nothing without that point.
    void SetCameraToCharacter(int number);
    // The session's current level, or the greatest open point while the state is Map.
    int GetLastestReachedLevel();
    // The greatest Number among open points (0 when there is none).
    int GreatestOpenLevel();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Refresh, then centre the camera on the newest open point.
    void Activate();
    bool levelsFound_ = false;
};
