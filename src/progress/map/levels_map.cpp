/*
 * Ties stored stars to the points of the map scene. The static calls work on the progress manager
 * and reach the running map through _instance, which Awake sets and OnDestroy clears. Completing a
 * level stores its stars and then has UpdateMapLevels push stars and lock state into the points.
 * GreatestOpenLevel and the camera placement read that state back from the points, so a refresh
 * has to come before them.
 */
#include "progress/map/levels_map.h"

#include <algorithm>

#include "board/board_session.h"
#include "core/session_status.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "progress/map/map_camera.h"
#include "progress/map/map_level.h"
#include "progress/map/map_levels.h"
#include "progress/map/map_progress_manager.h"

namespace {

constexpr int kMinStars = 1;
constexpr int kMaxStars = 3;
// The highest level number looked for among the packaged files.
constexpr int kMaxPackagedLevels = 10000;

// The slot owns the manager and stays empty until MapProgressManager() fills it or an override is
// put in.
std::unique_ptr<IMapProgressManager>& ManagerSlot() {
    static std::unique_ptr<IMapProgressManager> manager;
    return manager;
}

}  // namespace

eng::Ref<LevelsMap> LevelsMap::_instance;
eng::Event<eng::Component*, LevelReachedEventArgs> LevelsMap::LevelSelected;
eng::Event<eng::Component*, LevelReachedEventArgs> LevelsMap::LevelReached;

IMapProgressManager& LevelsMap::MapProgressManager() {
    auto& slot = ManagerSlot();
    if (!slot) slot = std::make_unique<StoreMapProgressManager>();
    return *slot;
}

void LevelsMap::OverrideMapProgressManager(std::unique_ptr<IMapProgressManager> manager) {
    // The manager held before is destroyed here, so a reference taken from MapProgressManager()
    // must not be kept across this call.
    ManagerSlot() = std::move(manager);
}

int LevelsMap::PackagedLevelCount() {
    static const int count = [] {
        // Counting stops at the first gap: with files 1, 2 and 4 the result is 2.
        int n = 0;
        while (n < kMaxPackagedLevels && eng::Resources::Exists("Levels/" + std::to_string(n + 1))) ++n;
        return n;
    }();
    return count;
}

bool LevelsMap::IsLevelLocked(int number) {
    if (number < 2) return false;
    return MapProgressManager().LoadLevelStarsCount(number - 1) == 0;
}

void LevelsMap::CompleteLevel(int number) {
    CompleteLevel(number, 1);
}

void LevelsMap::CompleteLevel(int number, int starsCount) {
    if (starsCount < kMinStars || starsCount > kMaxStars || IsLevelLocked(number)) return;
    IMapProgressManager& progress = MapProgressManager();
    // The larger value is kept: 3 stars stored and 1 earned leaves 3.
    progress.SaveLevelStarsCount(number, std::max(progress.LoadLevelStarsCount(number), starsCount));
    if (LevelsMap* map = _instance.Get()) map->UpdateMapLevels();
}

void LevelsMap::OnLevelSelected(int number) {
    if (!LevelSelected.HasListeners() || IsLevelLocked(number)) return;
    // The sender is null when no map is running, so listeners must allow for that.
    LevelSelected.Invoke(_instance.Get(), LevelReachedEventArgs{number});
}

int LevelsMap::LastUnlockedLevel() {
    LevelsMap* map = _instance.Get();
    return map ? map->GreatestOpenLevel() : 0;
}

bool LevelsMap::GetIsClickEnabled() {
    eng::Engine* engine = eng::Engine::Current();
    const eng::Input* input = engine ? engine->Get<eng::Input>() : nullptr;
    // Without an engine or an input there is no widget to block the tap, so clicks count as
    // enabled.
    return !input || !input->PointerOverWidget();
}

bool LevelsMap::IsStarsEnabled() {
    LevelsMap* map = _instance.Get();
    return map && map->StarsEnabled;
}

bool LevelsMap::GetIsConfirmationEnabled() {
    LevelsMap* map = _instance.Get();
    return map && map->IsConfirmationEnabled;
}

void LevelsMap::ClearAllProgress() {
    LevelsMap* map = _instance.Get();
    if (!map) return;
    for (const auto& point : map->GetMapLevels())
        if (MapLevel* p = point.Get()) MapProgressManager().ClearLevelProgress(p->Number);
    map->Activate();
}

void LevelsMap::GoToLevel(int) {}

const std::vector<eng::Ref<MapLevel>>& LevelsMap::GetMapLevels() {
    // The flag, not the list's size, marks the search as done: a scene without points is searched
    // once, and points added later are not picked up. The result replaces whatever MapLevels held.
    if (!levelsFound_) {
        levelsFound_ = true;
        std::vector<MapLevel*> found = engine().FindComponents<MapLevel>();
        std::stable_sort(found.begin(), found.end(),
                         [](const MapLevel* a, const MapLevel* b) { return a->Number < b->Number; });
        MapLevels.assign(found.begin(), found.end());
    }
    return MapLevels;
}

MapLevel* LevelsMap::GetLevel(int number) {
    MapLevel* match = nullptr;
    for (const auto& point : GetMapLevels()) {
        MapLevel* p = point.Get();
        if (!p || p->Number != number) continue;
        if (match) return nullptr;  // two points with one number: neither is "the" point
        match = p;
    }
    return match;
}

void LevelsMap::UpdateMapLevels() {
    for (const auto& point : GetMapLevels()) {
        MapLevel* p = point.Get();
        if (!p) continue;
        // A point that refuses the update keeps its old state and cannot receive the marker; the
        // remaining points are still refreshed.
        if (!p->UpdateState(MapProgressManager().LoadLevelStarsCount(p->Number), IsLevelLocked(p->Number))) {
            eng::Log::Error("Error at: {}", p->Number);
            continue;
        }
        // Points come in ascending Number, so if several are open without stars the mark ends on
        // the highest. With 3, 2, 0 and 0 stars on levels 1 to 4, level 3 gets it and level 4 is
        // locked. When no open point lacks stars, the mark stays where it was.
        if (!p->IsLocked && p->StarsCount == 0)
            if (eng::Object* mark = lastUnlockedLevelMark.Get()) {
                mark->SetParent(&p->object(), false);
                mark->SetLocalPosition(kMarkPosition);
                mark->SetLocalScale(kMarkScale);
            }
    }
}

int LevelsMap::GreatestOpenLevel() {
    int greatest = 0;
    for (const auto& point : GetMapLevels())
        if (const MapLevel* p = point.Get(); p && !p->IsLocked) greatest = std::max(greatest, p->Number);
    return greatest;
}

void LevelsMap::SetCameraToCharacter(int number) {
    const MapLevel* point = GetLevel(number);
    ::MapCamera* camera = MapCamera.Get();
    if (point && camera) camera->SetPosition(point->object().Position());
}

int LevelsMap::GetLastestReachedLevel() {
    // In the Map state the points decide, even if a board session still exists.
    if (session_status::Get() == GameState::Map) return GreatestOpenLevel();
    const BoardSession* session = BoardSession::Current();
    return session ? session->currentLevel : GreatestOpenLevel();
}

void LevelsMap::Activate() {
    // The refresh comes first because GreatestOpenLevel reads the IsLocked flags it sets.
    UpdateMapLevels();
    SetCameraToCharacter(GreatestOpenLevel());
}

void LevelsMap::Awake() {
    _instance = this;
    // The function captures nothing, so it stays valid after this map is destroyed.
    map_levels::levelCount = [] { return PackagedLevelCount(); };
}

void LevelsMap::OnEnable() {
    if (IsGenerated) Activate();
}

void LevelsMap::Start() {
    // The points are refreshed in OnEnable; record the newest level for the session.
    map_levels::lastUnlockedLevel = std::max(1, GetLastestReachedLevel());
}

void LevelsMap::OnDestroy() {
    // Only the registered map clears the reference; if another map's Awake has already replaced
    // it, that one stays.
    if (_instance.Get() == this) _instance.Reset();
}
