/*
 * Lays out the level map in world space and assembles the map scene around it. RegisterMapScene
 * hands the engine two factories: the scene, and the label template that the label pool is given
 * by name. On building, BuildMap goes first: it takes positions from map_layout for the tiles,
 * points, end ribbon and camera bounds, then gives LevelsMap the camera, the picture names and the
 * marker. The HUD follows and creates the canvas "CanvasMap", which later builders look up by
 * name, so it has to come before them.
 */
#include "scenes/map_scene.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/clip_builder.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "play/game_event.h"
#include "progress/init_script.h"
#include "progress/map/levels_map.h"
#include "progress/map/map_camera.h"
#include "progress/map/map_level.h"
#include "progress/map/map_points_labels.h"
#include "progress/map/map_sprite_loader.h"
#include "scenes/crosspromo_widgets.h"
#include "scenes/map_bonus.h"
#include "scenes/map_layout.h"
#include "scenes/more_games_widgets.h"
#include "scenes/reward_windows.h"
#include "scenes/scene_sound.h"
#include "sound/music_player.h"

namespace map_scene {
namespace {

using namespace map_layout;

constexpr const char* kLabelTemplate = "MapPointLabel";
// Back to front: tiles, halo, points, numbers, pin. The halo at 8 stays behind the point it rings,
// and the number at 12 stays readable on top of it. The end ribbon shares 14 with the pin, and its
// text takes 15.
constexpr int kTileOrder = -100;
constexpr int kHaloOrder = 8;
constexpr int kPointOrder = 10;
constexpr int kLabelOrder = 12;
constexpr int kMarkerOrder = 14;
constexpr float kPointSize = 1.3f;
constexpr float kLabelSize = 0.46f;
// The number sits on the middle of the point's disc, which is drawn a little below the picture's centre.
constexpr eng::Vec2 kLabelOnDisc{0.0f, -0.15f};
// Under the marker (which the map scales by 1.6 at (0.05, -0.37) below its point): the pin hovers over the
// point and the halo rings its disc.
constexpr eng::Vec2 kPinAt{-0.03f, 0.95f};
// Scaled by 1.6 the pin is 0.67 wide and 0.81 tall, centred -0.37 + 0.95 * 1.6 = 1.15 above the
// point. Its lower edge is then near 0.75, just clear of a point that reaches up 0.65.
constexpr float kPinSize = 0.42f;
constexpr eng::Vec2 kHaloAt{-0.03f, 0.14f};
// The scaled halo is centred at -0.37 + 0.14 * 1.6 = -0.146, matching the disc's -0.15, and is
// 1.68 across against a point of 1.3. If the map's scale or offset changes, these have to follow.
constexpr float kHaloSize = 1.05f;
// The halo glows and the pin bobs for a few rounds after the map opens, then they rest: a map left alone
// stops being drawn.
constexpr float kHaloSettleSeconds = 8.0f;

constexpr eng::Vec2 kEndRibbonSize{5.4f, 1.26f};
constexpr float kEndAbove = 0.4f;
constexpr float kEndTextSize = 0.4f;

const eng::Color kLabelColour = eng::Color::White();
const eng::Color kLabelOutline = eng::Color::Hex(0x1E1A5C);
const eng::Color kMapBackground = eng::Color::Hex(0x3A4AA6);

eng::Object* MakeLabel(eng::Engine& engine, eng::Object* parent) {
    eng::Object* o = engine.CreateObject("Label", parent);
    // Starts empty because one template serves the numbers of all levels.
    auto* text = o->Add<eng::TextRenderer>("", kLabelSize);
    text->style.color = kLabelColour;
    text->style.outlineColor = kLabelOutline;
    text->style.outlineWidth = 0.05f;
    text->sortingOrder = kLabelOrder;
    o->Add<MapPointLabel>()->text = text;
    return o;
}

eng::Object* MakeMarker(eng::Engine& engine) {
    // The root has no picture of its own. It can be placed and scaled as one piece while the clips
    // below animate only the two children.
    eng::Object* mark = engine.CreateObject("LastUnlockedLevelMark");
    eng::Object* halo = engine.CreateObject("Halo", mark);
    halo->SetLocalPosition(kHaloAt);
    halo->Add<eng::SpriteRenderer>("map_marker_halo", eng::Vec2{kHaloSize, kHaloSize}, kHaloOrder);
    eng::Animator* glow = halo->Add<eng::Animator>();
    glow->settleAfter = kHaloSettleSeconds;
    // The first and last keys are both 0.92, so the loop closes without a jump.
    glow->AddState("Glow", eng::ClipBuilder("Glow")
                               .Length(1.6f)
                               .Loop()
                               .Scale(0, 0.92f)
                               .Scale(0.8f, 1.08f, eng::Interp::Smooth)
                               .Scale(1.6f, 0.92f, eng::Interp::Smooth)
                               .Share());
    eng::Object* pin = engine.CreateObject("Pin", mark);
    pin->SetLocalPosition(kPinAt);
    pin->Add<eng::SpriteRenderer>("map_marker", eng::Vec2{kPinSize, kPinSize * 1.2f}, kMarkerOrder);
    eng::Animator* bob = pin->Add<eng::Animator>();
    bob->settleAfter = kHaloSettleSeconds;
    // The keys are whole positions, not offsets, so each one includes kPinAt. A bare 0.12 would
    // drop the pin to the marker's origin.
    bob->AddState("Bob", eng::ClipBuilder("Bob")
                             .Length(1.0f)
                             .Loop()
                             .Position(0, kPinAt)
                             .Position(0.5f, kPinAt + eng::Vec2{0, 0.12f}, eng::Interp::Smooth)
                             .Position(1.0f, kPinAt, eng::Interp::Smooth)
                             .Share());
    return mark;
}

// Where the road runs on past the last level: a ribbon telling the player more is on the way.
void MakeMapEnd(eng::Engine& engine, int levels) {
    eng::Object* end = engine.CreateObject("MapEnd");
    // Takes the height of the level after the last, so the ribbon is 2.56 + 0.4 = 2.96 above the
    // last point. X is 0 rather than the road's x, which swings by 2: a ribbon 5.4 wide has only
    // 0.9 to spare on each side of a tile.
    end->SetPosition({0, LevelPosition(levels + 1).y + kEndAbove});
    end->Add<eng::SpriteRenderer>("ribbon", kEndRibbonSize, kMarkerOrder);
    eng::Object* caption = engine.CreateObject("Caption", end);
    caption->SetLocalPosition({0, 0.05f});
    auto* text = caption->Add<eng::TextRenderer>("More levels soon!", kEndTextSize);
    text->style.outlineColor = eng::Color::Hex(0x7A1238);
    text->style.outlineWidth = 0.04f;
    text->sortingOrder = kMarkerOrder + 1;
}

}  // namespace

void BuildMap(eng::Engine& engine, int levels) {
    eng::Vec2 areaMin, areaMax;
    MapArea(levels, areaMin, areaMax);

    eng::Object* camObject = engine.CreateObject("Main Camera");
    camObject->SetTag("MainCamera");
    auto* cam = camObject->Add<eng::Camera>();
    cam->orthographicSize = kCameraSize;
    cam->background = kMapBackground;
    auto* mapCamera = camObject->Add<MapCamera>();
    mapCamera->Bounds = {areaMin, areaMax};
    // Half a view above zero, so the first view runs from 0 to 12.8, exactly the bottom tile.
    camObject->SetPosition({0, kCameraSize});

    eng::Object* tiles = engine.CreateObject("Tiles");
    const int tileCount = TileCount(levels);
    for (int i = 0; i < tileCount; ++i) {
        eng::Object* tile = engine.CreateObject("Tile" + std::to_string(i + 1), tiles);
        tile->SetPosition(TileCentre(i));
        auto* sprite = tile->Add<eng::SpriteRenderer>("", eng::Vec2{kTileWidth, kTileHeight}, kTileOrder);
        auto* loader = tile->Add<MapSpriteLoader>();
        // The art repeats every four tiles: Tile5 has i = 4, and 4 % 4 = 0 brings back map_tile_1.
        // The renderer itself starts without art.
        loader->spriteName = kTileArt[static_cast<size_t>(i) % std::size(kTileArt)];
        loader->spriteRenderer = sprite;
    }

    eng::Object* labels = engine.CreateObject("MapPointsLabels");
    labels->Add<MapPointsLabels>()->labelTemplate = kLabelTemplate;

    eng::Object* points = engine.CreateObject("Levels");
    for (int n = 1; n <= levels; ++n) {
        eng::Object* o = engine.CreateObject("Level" + std::to_string(n), points);
        o->SetPosition(LevelPosition(n));
        auto* point = o->Add<MapLevel>();
        point->Number = n;
        point->mSpriteRenderer =
            o->Add<eng::SpriteRenderer>("", eng::Vec2{kPointSize, kPointSize}, kPointOrder);
        point->numberLabelPosition = kLabelOnDisc;
        point->numberLabelPositionCurrent = kLabelOnDisc;
        point->numberLabelScale = {1, 1};
        // Half of 1.3 is 0.65, and neighbouring points are at least 2.56 apart, so their tap
        // circles cannot overlap.
        point->tapRadius = kPointSize * 0.5f;
    }

    MakeMapEnd(engine, levels);

    engine.CreateObject("GameEvent")->Add<GameEvent>();
    engine.CreateObject("InitScript")->Add<InitScript>();

    eng::Object* mapObject = engine.CreateObject("LevelsMap");
    auto* map = mapObject->Add<LevelsMap>();
    map->Count = levels;
    map->MapCamera = mapCamera;
    map->solidStarsSprites = {"map_point_0", "map_point_1", "map_point_2", "map_point_3", "map_point_locked"};
    map->lastUnlockedLevelMark = MakeMarker(engine);
    map->IsGenerated = true;
}

void BuildMapScene(eng::Engine& engine, eng::Scene&) {
    BuildMap(engine, LevelsMap::PackagedLevelCount());
    // BuildMoreGames and BuildRewardButtons quietly add no button when they do not find this
    // canvas.
    BuildMapHud(engine);
    crosspromo_widgets::BuildCrossPromotion(engine, "CanvasMap");
    more_games_widgets::BuildMoreGames(engine, "CanvasMap");
    BuildMapMenus(engine);
    map_bonus::BuildBonus(engine);
    reward_windows::BuildDailyRewards(engine);
    reward_windows::BuildRateWindow(engine);
    reward_windows::BuildRewardButtons(engine);
    scene_sound::BuildSceneSound(engine, MusicPlayer::kMapTheme);
}

void RegisterMapScene(eng::Engine& engine) {
    engine.RegisterTemplate(kLabelTemplate, MakeLabel);
    engine.RegisterScene("map", BuildMapScene);
}

}  // namespace map_scene
