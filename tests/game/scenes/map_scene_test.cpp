// The scene "map" and the start-up scene in the whole game engine: which levels open, where the marker and
// the camera go, what a tap does, the labels and tiles that exist only near the view, and where the
// start-up scene sends a player.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine/store/store.h"
#include "game/headless_game_options.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "progress/init_script.h"
#include "progress/map/levels_map.h"
#include "progress/map/map_camera.h"
#include "progress/map/map_level.h"
#include "progress/map/map_points_labels.h"
#include "progress/map/map_progress_manager.h"
#include "progress/map/map_sprite_loader.h"
#include "progress/menus/animation_manager.h"
#include "progress/menus/menu_manager.h"
#include "scenes/game_app.h"
#include "scenes/map_layout.h"
#include "scenes/map_scene.h"
#include "support/engine_fixture.h"
#include "support/used_bonuses.h"

namespace {

// Steps the whole game engine by fixed sixtieths of a second on a temporary data folder, so map
// behaviour is repeatable. A test calls Start, stores stars, then opens the map, because the
// levels take their state from the store when the scene loads. Input goes in as screen points and
// shows its effect on later frames; results are read from the live map, the store and the game
// status.
constexpr double kFrame = 1.0 / 60.0;

class MapSceneTest : public ::testing::Test {
protected:
    // InitScript keeps static state that outlives an engine, so each test clears what the one
    // before it left.
    void SetUp() override { InitScript::ResetState(); }

    // A game engine on this test's data folder (kept across Restart, like a player's device).
    eng::Engine& Start(pomelia::RenderTarget target = pomelia::RenderTarget::None) {
        // The old engine is destroyed before the new one is created, so two engines do not use the
        // same data folder at once.
        engine_.reset();
        pomelia::AppOptions o = test::HeadlessGameOptions(dir_.Path());
        o.target = target;
        engine_ = pomelia::CreateGameEngine(o);
        return *engine_;
    }
    eng::Engine& engine() { return *engine_; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(kFrame);
    }
    // Rounds up, so at least s seconds pass: 0.41 s is 24.6 frames and runs 25.
    void Seconds(double s) { Frames(static_cast<int>(std::ceil(s / kFrame))); }

    // Stores `stars` for levels 1, 2, … in order.
    void StoreStars(const std::vector<int>& stars) {
        // Index i holds the stars of level i + 1. A zero is written as a stored value too, not
        // left out.
        for (size_t i = 0; i < stars.size(); ++i)
            engine().store().SetInt(StoreMapProgressManager::GetLevelKey(static_cast<int>(i) + 1), stars[i]);
        engine().store().Save();
    }

    // Uses EXPECT because the ASSERT macros return without a value and so do not compile in a
    // function that returns a reference.
    LevelsMap& OpenMap() {
        EXPECT_TRUE(engine().LoadScene("map"));
        Frames(2);
        LevelsMap* map = LevelsMap::_instance.Get();
        EXPECT_NE(map, nullptr);
        return *map;
    }

    eng::Vec2 ScreenSize() {
        auto* input = engine().Get<eng::Input>();
        return {static_cast<float>(input->ScreenWidth()), static_cast<float>(input->ScreenHeight())};
    }

    // Presses and releases at the world point `p`, as a finger tap.
    void Tap(eng::Vec2 p) {
        // Pointer events take screen points, so the world point goes through the main camera as it
        // stands now; a camera move between this and the press would make the tap miss.
        eng::Vec2 screen = eng::Camera::Main(engine())->WorldToScreen(p, ScreenSize());
        auto* input = engine().Get<eng::Input>();
        input->PushPointerDown(screen);
        // The press gets a frame of its own, so press and release are not handled together. The
        // two frames after the release let the chosen action take effect.
        Frames(1);
        input->PushPointerUp(screen);
        Frames(2);
    }

    std::string SceneName() {
        const eng::Scene* s = engine().ActiveScene();
        return s ? s->Name() : "";
    }

    // Declared before the engine, so it is destroyed after it and the folder outlasts the engine
    // that uses it.
    eng::test::TempDir dir_;
    std::unique_ptr<eng::Engine> engine_;
};

struct UnlockCase {
    const char* name;
    std::vector<int> stars;  // stored for levels 1, 2, …
    int newest;              // the greatest open level: marker and camera
};

// GoogleTest finds this by its name and prints the case name in reports; without it a struct like
// this is shown as raw bytes.
void PrintTo(const UnlockCase& c, std::ostream* os) {
    *os << c.name;
}

class MapUnlock : public MapSceneTest, public ::testing::WithParamInterface<UnlockCase> {};

// With stars {3, 1, 2, 1} levels 1 to 4 are starred, level 5 opens on the star of level 4, and
// level 6 stays locked. These cases have no gaps, so one number splits the open levels from the
// locked ones.
TEST_P(MapUnlock, OpensLevelsAfterAStarAndPutsTheMarkerAndCameraOnTheNewest) {
    Start();
    StoreStars(GetParam().stars);
    LevelsMap& map = OpenMap();
    const int newest = GetParam().newest;
    for (const auto& ref : map.GetMapLevels()) {
        const MapLevel* p = ref.Get();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->IsLocked, p->Number > newest) << "level " << p->Number;
        EXPECT_EQ(LevelsMap::IsLevelLocked(p->Number), p->Number > newest) << "level " << p->Number;
        // The picture name carries the star count: a level with three stars shows "map_point_3",
        // and the newest one, with none yet, "map_point_0".
        EXPECT_EQ(p->picture,
                  p->IsLocked ? "map_point_locked" : "map_point_" + std::to_string(p->StarsCount));
    }
    EXPECT_EQ(LevelsMap::LastUnlockedLevel(), newest);
    EXPECT_EQ(mainscript::lastUnlockedLevel, newest);

    eng::Object* mark = map.lastUnlockedLevelMark.Get();
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(mark->Parent(), nullptr);
    // The marker is moved by making it a child of the newest level's object, so its height is
    // checked in that parent's local space.
    EXPECT_EQ(mark->Parent()->Name(), "Level" + std::to_string(newest));
    EXPECT_FLOAT_EQ(mark->LocalPosition().y, LevelsMap::kMarkPosition.y);

    // The newest level sits in the middle of the screen unless the map's bottom edge keeps the camera up.
    const eng::Vec2 cam = map.MapCamera->object().Position();
    const float pointY = map.GetLevel(newest)->object().Position().y;
    // The camera's centre cannot be lower than half a view above the map's bottom at y 0. A point
    // below kCameraSize therefore leaves the camera at kCameraSize, and a higher point sets its
    // height exactly.
    EXPECT_FLOAT_EQ(cam.y, std::max(pointY, map_layout::kCameraSize));
}

INSTANTIATE_TEST_SUITE_P(Stars, MapUnlock,
                         ::testing::Values(UnlockCase{"FreshStore", {}, 1},
                                           UnlockCase{"OneToFourStarred", {3, 1, 2, 1}, 5},
                                           UnlockCase{"TwoStarred", {2, 2}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every packaged level has its point on the road, numbered 1 … 200 without a gap.
TEST_F(MapSceneTest, TheMapHoldsOnePointForEachOfTheTwoHundredPackagedLevels) {
    Start();
    OpenMap();
    std::vector<MapLevel*> points = engine().FindComponents<MapLevel>();
    ASSERT_EQ(points.size(), 200u);
    // One slot more than there are levels, so a level number is its own index and slot 0 stays
    // unused. With 200 points, all in range and none repeated, no number can be missing.
    std::vector<bool> seen(201, false);
    for (MapLevel* p : points) {
        ASSERT_GE(p->Number, 1);
        ASSERT_LE(p->Number, 200);
        EXPECT_FALSE(seen[static_cast<size_t>(p->Number)]) << "point " << p->Number << " twice";
        seen[static_cast<size_t>(p->Number)] = true;
    }
}

// Each level looks only at the one before it. Level 3 opens on level 2's stars, 4 is closed
// because 3 has none, 5 opens on level 4's three stars, and 6 is closed. The last unlocked level
// is the greatest open one, 5, not the last before the gap.
TEST_F(MapSceneTest, ALevelOpensOnTheStarOfTheOneBeforeItEvenAfterAGap) {
    Start();
    StoreStars({2, 2, 0, 3});
    OpenMap();
    EXPECT_FALSE(LevelsMap::IsLevelLocked(3));
    EXPECT_TRUE(LevelsMap::IsLevelLocked(4));
    EXPECT_FALSE(LevelsMap::IsLevelLocked(5));
    EXPECT_TRUE(LevelsMap::IsLevelLocked(6));
    EXPECT_EQ(LevelsMap::LastUnlockedLevel(), 5);
}

TEST_F(MapSceneTest, DrawsTheOpenPointWarmTheLockedOnesGreyAndTheRoadUnderThem) {
    // Pixels can be read back only from an offscreen target; the default target has no software
    // backend to ask.
    Start(pomelia::RenderTarget::Offscreen);
    LevelsMap& map = OpenMap();
    Frames(2);
    auto* renderer = engine().Get<eng::Renderer>();
    auto* sw = renderer->BackendAs<eng::SoftwareBackend>();
    ASSERT_NE(sw, nullptr);
    // Converts through the view of the last drawn frame, so the point matches the picture being
    // read even if the camera has moved since.
    auto pixelAt = [&](eng::Vec2 world) {
        const eng::Vec2 px = renderer->LastView().WorldToScreen(world);
        return sw->ReadPixel(static_cast<int>(px.x), static_cast<int>(px.y));
    };
    // Just right of the number, on the disc.
    const eng::Vec2 onDisc{0.28f, -0.15f};
    const eng::Rgba open = pixelAt(map.GetLevel(1)->object().Position() + onDisc);
    EXPECT_GT(open.r, 200);
    EXPECT_LT(open.b, 120);
    const eng::Rgba locked = pixelAt(map.GetLevel(2)->object().Position() + onDisc);
    // Grey here means red and green lie within 40 of each other, with blue a little stronger than
    // red.
    EXPECT_LT(std::abs(int(locked.r) - int(locked.g)), 40);
    EXPECT_GT(locked.b, locked.r);
    // Halfway between two points the sandy road shows.
    const eng::Vec2 mid = map_layout::LevelPosition(2) * 0.5f + map_layout::LevelPosition(3) * 0.5f;
    // The road bends, so only the height of the midpoint is used and PathX gives the road's x
    // there. The straight midpoint itself could lie beside the road.
    const eng::Rgba road = pixelAt({map_layout::PathX(mid.y), mid.y});
    EXPECT_GT(road.r, 200);
    EXPECT_GT(road.g, 170);
    EXPECT_EQ(map.GetLevel(1)->Label()->Shown(), "1");
}

TEST_F(MapSceneTest, CameraCentresOnTheNewestLevelAndStopsAtBothEndsOfTheMap) {
    Start();
    StoreStars({1, 1, 1, 1});
    LevelsMap& map = OpenMap();
    MapCamera& cam = *map.MapCamera.Get();
    EXPECT_FLOAT_EQ(cam.object().Position().y, map.GetLevel(5)->object().Position().y);

    const float half = map_layout::kCameraSize;
    // SetPosition clamps the centre to half a view inside the bounds, so y -100 ends at the bottom
    // limit and y 1000 at the top one.
    cam.SetPosition({0, -100});
    EXPECT_FLOAT_EQ(cam.object().Position().y, cam.Bounds.min.y + half);
    cam.SetPosition({5, 1000});
    EXPECT_FLOAT_EQ(cam.object().Position().y, cam.Bounds.max.y - half);
    // The map is exactly one view wide: no sideways scrolling.
    EXPECT_NEAR(cam.object().Position().x, 0.0f, 1e-4f);

    // A fling past the top glides on but ends at the edge, not beyond it.
    cam.SetPosition({0, cam.Bounds.max.y - half - 1});
    // The camera starts one unit below its limit. At 400 units a second one frame would cover
    // about 6.7 units, so the clamp must hold during the glide, and the speed must die down as
    // well.
    cam.velocity = {0, 400};
    Frames(60);
    EXPECT_FLOAT_EQ(cam.object().Position().y, cam.Bounds.max.y - half);
    EXPECT_NEAR(cam.velocity.y, 0.0f, 0.5f);
}

TEST_F(MapSceneTest, DraggingMovesTheMapWithTheFingerAndDoesNotChooseALevel) {
    Start();
    StoreStars({1, 1, 1, 1});
    eng::test::UseBonuses(engine());
    LevelsMap& map = OpenMap();
    MapCamera& cam = *map.MapCamera.Get();
    const float before = cam.object().Position().y;
    auto* input = engine().Get<eng::Input>();
    // The drag starts on level 5, which is open, so a release taken for a tap would choose it.
    // That makes the unchanged status and the unset "OpenLevel" below meaningful.
    const eng::Vec2 start =
        eng::Camera::Main(engine())->WorldToScreen(map.GetLevel(5)->object().Position(), ScreenSize());
    input->PushPointerDown(start);
    Frames(1);
    // Ten steps of 10 pixels move the finger 100 pixels in all, one step a frame, as a real drag
    // arrives.
    for (int i = 1; i <= 10; ++i) {
        input->PushPointerMove(start + eng::Vec2{0, 10.0f * static_cast<float>(i)});
        Frames(1);
    }
    input->PushPointerUp(start + eng::Vec2{0, 100});
    Frames(2);
    // Dragging down the screen shows what lies further up the map.
    EXPECT_GT(cam.object().Position().y, before);
    EXPECT_EQ(GameEvent::Status(), GameState::Map);
    EXPECT_EQ(engine().store().GetInt("OpenLevel", 0), 0);
}

// The scale is set from the original one, not from the current one, so hovering and then pressing
// does not multiply the two factors.
TEST_F(MapSceneTest, APointGrowsUnderThePointerAndShrinksWhilePressed) {
    Start();
    LevelsMap& map = OpenMap();
    MapLevel& point = *map.GetLevel(1);
    const eng::Vec2 at = eng::Camera::Main(engine())->WorldToScreen(point.object().Position(), ScreenSize());
    auto* input = engine().Get<eng::Input>();
    input->PushPointerMove(at);
    Frames(1);
    EXPECT_FLOAT_EQ(point.object().LocalScale().x, point.OriginalScale().x * point.OverScale);
    input->PushPointerDown(at);
    Frames(1);
    // One pixel of movement keeps the pointer on the point, so the pressed scale holds.
    input->PushPointerMove(at + eng::Vec2{1, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(point.object().LocalScale().x, point.OriginalScale().x * point.ClickScale);
    // Moving 300 pixels away leaves the point with the button still down, and the original size
    // must come back without a release.
    input->PushPointerMove(at + eng::Vec2{0, 300});
    Frames(1);
    EXPECT_FLOAT_EQ(point.object().LocalScale().x, point.OriginalScale().x);
}

TEST_F(MapSceneTest, ALetGoMapGlidesOnAndComesToRest) {
    Start();
    // Builds a map of 60 levels under its own scene name. With no stars stored the camera starts
    // near the bottom, so the glide upwards has room to end by itself, not at the map's edge.
    engine().RegisterScene("longmap", [](eng::Engine& e, eng::Scene&) { map_scene::BuildMap(e, 60); });
    ASSERT_TRUE(engine().LoadScene("longmap"));
    Frames(2);
    MapCamera& cam = *LevelsMap::_instance->MapCamera.Get();
    auto* input = engine().Get<eng::Input>();
    const eng::Vec2 start{270, 700};
    input->PushPointerDown(start);
    Frames(1);
    for (int i = 1; i <= 5; ++i) {
        input->PushPointerMove(start + eng::Vec2{0, 20.0f * static_cast<float>(i)});
        Frames(1);
    }
    input->PushPointerUp(start + eng::Vec2{0, 100});
    Frames(1);
    // Read one frame after the release, so any movement from here on is glide and not drag.
    const float atRelease = cam.object().Position().y;
    Frames(5);
    const float gliding = cam.object().Position().y;
    EXPECT_GT(gliding, atRelease);
    // Two seconds are enough for the glide to end. The ten frames after that must leave the
    // position the same, so a slow creep would fail too.
    Frames(120);
    const float rested = cam.object().Position().y;
    EXPECT_GT(rested, gliding);
    Frames(10);
    EXPECT_FLOAT_EQ(cam.object().Position().y, rested);
}

TEST_F(MapSceneTest, TappingAnOpenLevelStoresItAndStartsIt) {
    Start();
    // Stars on levels 1 and 2 open level 3, the one tapped below.
    StoreStars({2, 1});
    eng::test::UseBonuses(engine());
    LevelsMap& map = OpenMap();
    Tap(map.GetLevel(3)->object().Position());
    EXPECT_EQ(engine().store().GetInt("OpenLevel"), 3);
    EXPECT_EQ(InitScript::openLevel, 3);
    Frames(2);
    EXPECT_EQ(GameEvent::Status(), GameState::PlayMenu);
    MenuManager* menus = MenuManager::Instance.Get();
    ASSERT_TRUE(menus && menus->MenuPlay && menus->MenuPlay->ActiveInHierarchy())
        << "the pre-play menu opens";
    EXPECT_EQ(SceneName(), "map");
    // The tap only stores the level and opens the menu; the scene changes when Play is called on
    // that menu.
    menus->MenuPlay->Get<AnimationManager>()->Play();
    Frames(3);
    EXPECT_EQ(SceneName(), "game");
}

TEST_F(MapSceneTest, ATapOnALockedLevelOrWithTheLivesShopOpenChangesNothing) {
    Start();
    StoreStars({2});
    LevelsMap& map = OpenMap();
    // Stores a known choice first, so a wrongly accepted tap would show as 3 or 2 in place of 1.
    engine().store().SetInt("OpenLevel", 1);
    engine().store().Save();

    Tap(map.GetLevel(3)->object().Position());
    EXPECT_EQ(engine().store().GetInt("OpenLevel"), 1);
    EXPECT_EQ(GameEvent::Status(), GameState::Map);
    EXPECT_EQ(SceneName(), "map");

    // A showing lives shop takes the tap; level 2 is open but not chosen.
    engine().CreateObject("MenuLifeShop");
    Tap(map.GetLevel(2)->object().Position());
    EXPECT_EQ(engine().store().GetInt("OpenLevel"), 1);
    EXPECT_EQ(GameEvent::Status(), GameState::Map);
    EXPECT_EQ(SceneName(), "map");
}

TEST_F(MapSceneTest, CompletingKeepsTheBestStarsAndIgnoresBadCountsAndClosedLevels) {
    Start();
    LevelsMap& map = OpenMap();
    LevelsMap::CompleteLevel(1, 2);
    EXPECT_EQ(LevelsMap::MapProgressManager().LoadLevelStarsCount(1), 2);
    EXPECT_FALSE(map.GetLevel(2)->IsLocked);  // the running map is refreshed
    // A lower count than the stored one is dropped and a higher one replaces it, so level 1 goes
    // 2, 2, 3.
    LevelsMap::CompleteLevel(1, 1);
    EXPECT_EQ(LevelsMap::MapProgressManager().LoadLevelStarsCount(1), 2);
    LevelsMap::CompleteLevel(1, 3);
    EXPECT_EQ(LevelsMap::MapProgressManager().LoadLevelStarsCount(1), 3);
    // Counts outside 1 to 3 are ignored even though level 2 is open, so it still has no stars
    // afterwards.
    LevelsMap::CompleteLevel(2, 4);
    LevelsMap::CompleteLevel(2, 0);
    // Level 5 is closed because level 4 has no star, so completing it stores nothing.
    LevelsMap::CompleteLevel(5);  // closed
    EXPECT_EQ(LevelsMap::MapProgressManager().LoadLevelStarsCount(2), 0);
    EXPECT_EQ(LevelsMap::MapProgressManager().LoadLevelStarsCount(5), 0);
    // Without a count, completing a level gives one star.
    LevelsMap::CompleteLevel(2);
    EXPECT_EQ(LevelsMap::MapProgressManager().LoadLevelStarsCount(2), 1);

    // Clearing removes the stored keys and refreshes the running map too: level 2 locks again and
    // the marker goes back to level 1.
    LevelsMap::ClearAllProgress();
    EXPECT_FALSE(engine().store().HasKey("Level.001.StarsCount"));
    EXPECT_TRUE(map.GetLevel(2)->IsLocked);
    EXPECT_EQ(map.lastUnlockedLevelMark->Parent()->Name(), "Level1");
}

// The key is a pure function of the number, so no engine is started. Three digits are a minimum
// width: 7 becomes 007, and 1234 is written in full.
TEST_F(MapSceneTest, StarKeysArePaddedToThreeDigits) {
    EXPECT_EQ(StoreMapProgressManager::GetLevelKey(7), "Level.007.StarsCount");
    EXPECT_EQ(StoreMapProgressManager::GetLevelKey(12), "Level.012.StarsCount");
    EXPECT_EQ(StoreMapProgressManager::GetLevelKey(1234), "Level.1234.StarsCount");
}

TEST_F(MapSceneTest, ADamagedStoredStarCountIsLoggedAndReadAsTheNearestValidOne) {
    Start();
    // The capture has to exist before the map opens, as the warning is logged when the stars are
    // read.
    eng::LogCapture log;
    StoreStars({7, -2});
    LevelsMap& map = OpenMap();
    // Valid counts run from 0 to 3, so 7 is read as 3 and -2 as 0.
    EXPECT_EQ(map.GetLevel(1)->StarsCount, 3);
    EXPECT_EQ(map.GetLevel(2)->StarsCount, 0);
    EXPECT_TRUE(log.Contains("\"Level.001.StarsCount\" is 7"));
    // Nothing stored is rewritten.
    EXPECT_EQ(engine().store().GetInt("Level.001.StarsCount"), 7);
}

TEST_F(MapSceneTest, OnlyPointsNearTheViewHoldLabelsAndOnlyNearTilesHoldPictures) {
    Start();
    engine().RegisterScene("longmap", [](eng::Engine& e, eng::Scene&) { map_scene::BuildMap(e, 200); });
    ASSERT_TRUE(engine().LoadScene("longmap"));
    Frames(3);
    LevelsMap& map = *LevelsMap::_instance.Get();
    ASSERT_EQ(map.GetMapLevels().size(), 200u);

    // Counts the points that hold a label now. At the bottom of a map of 200 this is 4 to 7, the
    // few in or near the view.
    auto labelled = [&] {
        int n = 0;
        for (const auto& p : map.GetMapLevels()) n += p->HasLabel() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(map.GetLevel(1)->Label()->Shown(), "1");
    const int atBottom = labelled();
    EXPECT_GE(atBottom, 4);
    EXPECT_LE(atBottom, 7);
    EXPECT_FALSE(map.GetLevel(100)->HasLabel());

    auto loadedTiles = [&] {
        int n = 0;
        for (MapSpriteLoader* t : engine().FindComponents<MapSpriteLoader>()) n += t->Loaded() ? 1 : 0;
        return n;
    };
    // Within 36 units of the camera: the tile under it and the two above.
    EXPECT_EQ(loadedTiles(), 3);

    // Jumps straight to the middle of the map, so the labels and tiles near level 1 have to be
    // given up and new ones taken within the next frames.
    map.MapCamera->SetPosition(map.GetLevel(100)->object().Position());
    Frames(3);
    EXPECT_TRUE(map.GetLevel(100)->HasLabel());
    EXPECT_EQ(map.GetLevel(100)->Label()->Shown(), "100");
    EXPECT_FALSE(map.GetLevel(1)->HasLabel());
    EXPECT_LE(labelled(), 7);
    // Labels came back to the pool and were reused: never more made than were on screen at once.
    EXPECT_LE(MapPointsLabels::Instance->madeCount, 2 * 7);
    // At the bottom only tiles above the camera can be near; in the middle there are tiles on both
    // sides, so the count goes from 3 to 6.
    EXPECT_EQ(loadedTiles(), 6);
    for (MapSpriteLoader* t : engine().FindComponents<MapSpriteLoader>()) {
        // The distance is vertical and without sign. Comparing it with the load state checks both
        // ways: near tiles hold a picture and far ones have released theirs.
        const float d = std::fabs(t->object().Position().y - map.MapCamera->object().Position().y);
        EXPECT_EQ(t->Loaded(), d < t->distToLoad) << t->object().Name();
    }
}

TEST_F(MapSceneTest, StartUpSendsANewPlayerIntoLevelOneAfterTheSplash) {
    Start();
    // No stars are stored, which makes this a new player. The 4 shows that start-up overwrites an
    // earlier choice with level 1.
    engine().store().SetInt("OpenLevel", 4);
    engine().store().Save();
    ASSERT_TRUE(engine().LoadScene("startup"));
    // The splash still shows after 3.0 s and is over by 3.4 s, so the two waits bracket the moment
    // of the change.
    Seconds(3.0);
    EXPECT_EQ(SceneName(), "startup");
    Seconds(0.4);
    EXPECT_EQ(SceneName(), "game");
    EXPECT_EQ(engine().store().GetInt("OpenLevel"), 1);
}

TEST_F(MapSceneTest, StartUpSendsAReturningPlayerToTheMap) {
    Start();
    // One star on level 1 is enough to count as a returning player.
    StoreStars({1});
    ASSERT_TRUE(engine().LoadScene("startup"));
    Seconds(3.4);
    EXPECT_EQ(SceneName(), "map");
    EXPECT_EQ(GameEvent::Status(), GameState::Map);
}

}  // namespace
