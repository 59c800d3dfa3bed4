/*
 * Loads the inventory from the store into static fields when a scene's instance wakes, and writes
 * it back when that instance is disabled or the game is paused. Awake depends on its order: stored
 * values, then the configured cap and interval, then the range checks that use them, then the
 * first-start grant. While enabled, the instance also passes gem wins to AddGems and map choices
 * to the level selection.
 */
#include "progress/init_script.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/event_manager.h"
#include "core/level_editor_base.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "progress/inventory_keys.h"
#include "progress/inventory_links.h"
#include "progress/life_clock.h"
#include "progress/map/levels_map.h"
#include "progress/stored_range.h"
#include "sound/music_player.h"
#include "sound/sound_settings.h"

using namespace inventory_keys;

namespace {

// The scene in which the exit time is not stored when the instance is deactivated: play has no
// countdown, so the time spent there is charged from the moment the map was left.
constexpr const char* kGameScene = "game";

constexpr int kDefaultCap = 5;

}  // namespace

eng::Ref<InitScript> InitScript::Instance;
int InitScript::Lifes = 0;
int InitScript::CapOfLife = kDefaultCap;
int InitScript::Gems = 0;
int InitScript::ExtraSwitchBallsBoost = 0;
int InitScript::ColorBallBoost = 0;
int InitScript::AimBoost = 0;
float InitScript::RestLifeTimer = 0;
std::string InitScript::DateOfExit;
int InitScript::openLevel = 0;
int InitScript::waitedPurchaseGems = 0;

// Touches memory only: the store keeps its values, and the next Awake loads them again.
void InitScript::ResetState() {
    Instance.Reset();
    Lifes = 0;
    CapOfLife = kDefaultCap;
    Gems = 0;
    ExtraSwitchBallsBoost = ColorBallBoost = AimBoost = 0;
    RestLifeTimer = 0;
    DateOfExit.clear();
    openLevel = 0;
    waitedPurchaseGems = 0;
}

void InitScript::Awake() {
    Instance = this;
    // THIS is dereferenced below and again in FirstStart, so a configuration has to exist before
    // either.
    if (!LevelEditorBase::THIS) LevelEditorBase::Create();
    InventoryLinks::ApplyScreenSettings();
    LoadStoredState();
    const LevelEditorBase& config = *LevelEditorBase::THIS;
    // Copied before ClampLoadedState, which would otherwise measure lives against the default or
    // an earlier cap: with a configured cap of 10, a stored 7 would be checked against 5.
    CapOfLife = config.CapOfLife;
    TotalTimeForRestLifeHours = config.TotalTimeForRestLifeHours;
    TotalTimeForRestLifeMin = config.TotalTimeForRestLifeMin;
    TotalTimeForRestLifeSec = config.TotalTimeForRestLifeSec;
    ClampLoadedState();
    // Comes after the configuration is copied, because the starting lives are taken from
    // CapOfLife. A missing "Lauched" key counts as a first start too.
    if (engine().store().GetInt(kLauched) == 0) FirstStart();
    // Last, so that the music and sound defaults stored by FirstStart are in place before the
    // stored settings are applied.
    ApplyVolumes();
}

void InitScript::LoadStoredState() {
    eng::Store& store = engine().store();
    RestLifeTimer = store.GetFloat(kRestLifeTimer);
    // NaN fails every ordered comparison, so the range checks in ClampLoadedState could not be
    // relied on to catch it; infinity is turned away here as well.
    if (!std::isfinite(RestLifeTimer)) {
        eng::Log::Error("Inventory: the stored \"{}\" is not a number; the lives countdown starts over",
                        kRestLifeTimer);
        RestLifeTimer = 0;
    }
    DateOfExit = store.GetString(kDateOfExit, "");
    Gems = stored_range::Clamp(kGems, store.GetInt(kGems), 0, std::numeric_limits<int>::max());
    ReloadBoosts();
    Lifes = store.GetInt(kLifes);
}

void InitScript::ClampLoadedState() {
    // Lives and the countdown are checked once the cap and the interval are known; gems and the boost
    // stock were checked as they were read.
    Lifes = stored_range::Clamp(kLifes, Lifes, 0, std::max(CapOfLife, 0));
    // A negative configured interval counts as 0, so the upper bound of the countdown never falls
    // below its lower bound.
    const float interval = std::max(
        RefillInterval(TotalTimeForRestLifeHours, TotalTimeForRestLifeMin, TotalTimeForRestLifeSec), 0.0f);
    // A countdown stored a frame past zero has simply stopped; only more than that is out of range.
    if (RestLifeTimer < 0 && RestLifeTimer >= -1) RestLifeTimer = 0;
    // A stored -0.4 has already become 0 by now, while -3 is still negative and goes to the range
    // check as it is.
    RestLifeTimer = stored_range::Clamp(kRestLifeTimer, RestLifeTimer, 0.0f, interval);
}

void InitScript::FirstStart() {
    eng::Store& store = engine().store();
    Lifes = CapOfLife;
    Gems = LevelEditorBase::THIS->FirstGems;
    store.SetInt(kGems, Gems);
    store.SetInt(kLifes, Lifes);
    // Saved together with the starting lives and gems, so the mark that prevents a second grant is
    // stored along with the grant itself.
    store.SetInt(kLauched, 1);
    store.SetFloat(kMusic, 1.0f);
    store.SetInt(kSound, 1);
    store.Save();
}

void InitScript::ApplyVolumes() {
    sound_settings::ApplyStored(engine());
}

void InitScript::OnEnable() {
    EventManager::StartListening(EventManager::EVENT_GemsWin, this, &InitScript::OnGemsWin);
    LevelsMap::LevelSelected.Add(this, &InitScript::OnLevelClicked);
}

void InitScript::OnDisable() {
    // Each removal names the same object and method as its registration in OnEnable; the two lists
    // have to change together.
    EventManager::StopListening(EventManager::EVENT_GemsWin, this, &InitScript::OnGemsWin);
    LevelsMap::LevelSelected.Remove(this, &InitScript::OnLevelClicked);
    eng::Store& store = engine().store();
    store.SetFloat(kRestLifeTimer, RestLifeTimer);
    store.SetInt(kLifes, Lifes);
    // BoostKey returns a string_view, which does not convert to std::string implicitly, hence the
    // explicit copy.
    store.SetInt(std::string(BoostKey(BoostType::ExtraSwitchBallsBoost)), ExtraSwitchBallsBoost);
    store.SetInt(std::string(BoostKey(BoostType::ColorBallBoost)), ColorBallBoost);
    store.SetInt(std::string(BoostKey(BoostType::AimBoost)), AimBoost);
    const eng::Scene* active = engine().ActiveScene();
    // With no active scene at all, the exit time is stored as well.
    if (!active || active->Name() != kGameScene) {
        DateOfExit = engine().clock().Now().ToGeneralText();
        store.SetString(kDateOfExit, DateOfExit);
    }
    store.SetInt(kGems, Gems);
    store.Save();
}

void InitScript::OnApplicationPause(bool paused) {
    if (!paused) return;
    eng::Store& store = engine().store();
    if (RestLifeTimer > 0) store.SetFloat(kRestLifeTimer, RestLifeTimer);
    store.SetInt(kLifes, Lifes);
    // Stored in every scene, the game scene included, unlike in OnDisable.
    DateOfExit = engine().clock().Now().ToGeneralText();
    store.SetString(kDateOfExit, DateOfExit);
    store.SetInt(kGems, Gems);
    // A mobile system may end an app in the background without another callback, so the save
    // cannot wait for OnDisable.
    store.Save();
}

void InitScript::OnApplicationFocus(bool) {
    if (eng::Object* music = engine().Find(MusicPlayer::kObjectName))
        if (MusicPlayer* player = music->Get<MusicPlayer>()) player->Restart();
}

void InitScript::OnGemsWin(int32_t gems) {
    AddGems(gems);
}
