#pragma once
// InitScript: the player's inventory — lives, the life cap, the refill clock, gems and the boost stock.
// The state is static and lives for the whole run; each scene has its own instance (Instance), which
// reloads the stored values when it is created and stores them again when it is deactivated.
//
// Every operation below changes the static state and writes the changed value to the engine's store
// at once (write, then save). Operations called while no engine exists change memory only and log an
// error. Main thread only. Sources:
//   init_script.cpp      creation, first start, the lifecycle hooks
//   init_script_ops.cpp  the write-through operations

#include <cstdint>
#include <string>

#include "core/session_enums.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "progress/map/map_events.h"

class InitScript : public eng::Component {
public:
    // The instance of the current scene; tests false when there is none.
    static eng::Ref<InitScript> Instance;

    // ---- static state ----
    // Lives now. The operations never raise it above CapOfLife; GetLife clamps a stored value above it.
    static int Lifes;
    // Copy of the configured cap; 5 before the configuration is read.
    static int CapOfLife;
    // Gem balance. Nothing here keeps it from going below 0: spenders check the price first.
    static int Gems;
    // Stock of each boost kind.
    static int ExtraSwitchBallsBoost;
    static int ColorBallBoost;
    static int AimBoost;
    // Seconds left until the next life is added; 0 or less when the countdown is not running.
    static float RestLifeTimer;
    // Local date-time text ("MM/dd/yyyy HH:mm:ss") of the last time the game went to the background or
    // quit; "" when unknown.
    static std::string DateOfExit;
    // The level last chosen on the map.
    static int openLevel;
    // Gems waiting to be credited by PurchaseSucceded.
    static int waitedPurchaseGems;

    // ---- per instance ----
    // Copies of the configured refill interval parts (set when the instance is created).
    float TotalTimeForRestLifeHours = 0;
    float TotalTimeForRestLifeMin = 15;
    float TotalTimeForRestLifeSec = 60;
    // Set when a boost is used in play; cleared at each launch of a bubble.
    bool BoostActivated = false;

    // ---- operations (static state, written through to the store) ----
    // Gems += count; stores "Gems".
    static void AddGems(int count);
    // Plays the "coins" sound once; Gems -= count (the balance is not checked); stores "Gems".
    static void SpendGems(int count);
    // Gems = count; stores "Gems".
    static void SetGems(int count);
    // Lifes += count, lowered to CapOfLife when above it; stores "Lifes".
    static void AddLife(int count);
    // Nothing while VIP status is active or with fewer than 1 life; otherwise Lifes -= count and stores
    // "Lifes".
    static void SpendLife(int count);
    // Lifes = CapOfLife; stores "Lifes".
    static void RestoreLifes();
    // Lowers Lifes to CapOfLife (and stores "Lifes") when above it; returns Lifes.
    static int GetLife();
    // Adds `count` to the stored stock of `kind`, saves, then reloads the in-memory stock. An unknown
    // kind logs an error and changes nothing.
    static void AddBoost(BoostType kind, int count);
    // The same as AddBoost: the entry used by purchase rewards and packages.
    static void AddDailyRewardBoost(BoostType kind, int count);
    // Reloads the three boost stocks from the store.
    static void ReloadBoosts();
    // AddGems(waitedPurchaseGems), then waitedPurchaseGems = 0.
    static void PurchaseSucceded();

    // ---- level selection (init_script_map.cpp) ----
    // The listener of LevelsMap::LevelSelected: with no widget under the pointer and none of the pre-play
    // menu, the gem shop or the lives shop showing, stores "OpenLevel" = the number (saved), sets
    // openLevel, reads that level's goal for the pre-play menu and sets the session state PlayMenu.
    void OnLevelClicked(eng::Component* sender, LevelReachedEventArgs args);
    // The same selection for `number`, for level buttons outside the map.
    static void SelectLevel(int number);
    // The menus whose showing blocks a selection.
    static constexpr const char* kBlockingMenus[] = {"MenuPlay", "MenuCurrencyShop", "MenuLifeShop"};

    // The static state back to its values before any instance ran (tests and tools).
    static void ResetState();

    // ---- hooks ----
    // Claims Instance, makes sure the configuration exists, loads the stored state, copies the
    // configured cap and interval and runs the first start when "Lauched" is 0.
    void Awake() override;
    // Listens to "EventGemsWin" (its argument is the gem amount) and to the map's LevelSelected.
    void OnEnable() override;
    // Stops listening and stores the lives, refill clock, boost stock, gems and (outside the "game"
    // scene) the exit time, then saves.
    void OnDisable() override;
    // Going to the background stores the refill clock (when running), lives, exit time and gems.
    void OnApplicationPause(bool paused) override;
    // Restarts the music player on every focus change, when an object named "Music" exists.
    void OnApplicationFocus(bool focused) override;

private:
    void OnGemsWin(int32_t gems);
    void LoadStoredState();
    // Keeps the loaded lives within 0…CapOfLife and the countdown within 0…the refill interval.
    void ClampLoadedState();
    void FirstStart();
    void ApplyVolumes();
};
