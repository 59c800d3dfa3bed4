/*
 * Assembles the playfield's objects and links them by pointer, leaving all play to the components
 * it attaches. Physics, layers and templates are set up first because the objects created
 * afterwards rely on them. The session object then receives the launch slot and the ceiling, and
 * the launch slot receives its two waiting slots. Loading the registered scene runs this same
 * build.
 */
#include "scenes/game_board.h"

#include "board/board_layers.h"
#include "board/creator_ball.h"
#include "board/square.h"
#include "board/target_counter.h"
#include "board/target_icon.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "play/game_event.h"
#include "play/mainscript.h"

namespace game_board {
namespace {

// The ceiling spans the field and a little more.
constexpr eng::Vec2 kTopBorderSize{8.4f, 0.2f};
// The launch slot at the centre, the next and third slots to its left.
constexpr eng::Vec2 kLaunchSlot{0.0f, kLauncherY};
// Each waiting slot sits further left and a little lower than the one before: the launch slot is
// at y = -5.6, this one at -6.0 and the third at -6.15.
constexpr eng::Vec2 kNextSlot{-1.3f, kLauncherY - 0.4f};
constexpr eng::Vec2 kThirdSlot{-2.3f, kLauncherY - 0.55f};
// The goal icon and its counter, bottom left.
constexpr eng::Vec2 kTargetIcon{-3.2f, -7.8f};
// Centred 0.7 right of the icon, whose right edge is at -3.2 + 0.35 = -2.85.
constexpr eng::Vec2 kTargetCounter{-2.5f, -7.8f};
constexpr float kIconSize = 0.7f;
constexpr float kCounterTextSize = 0.45f;
constexpr int kHudOrder = 200;

// Creates a parentless slot. The caller passes one of the name constants of Square, so the
// object's name tells which slot it is.
eng::Object* MakeSlot(eng::Engine& engine, const char* name, eng::Vec2 at) {
    eng::Object* slot = engine.CreateObject(name);
    slot->SetPosition(at);
    slot->Add<Square>();
    return slot;
}

}  // namespace

void BuildBoard(eng::Engine& engine, eng::Scene&) {
    // An engine that already has a physics world keeps it; adding another would give the scene
    // two.
    if (!engine.Get<eng::PhysicsWorld>()) engine.AddSubsystem<eng::PhysicsWorld>();
    board_layers::DefineBoardLayers(engine);
    RegisterBoardTemplates(engine);

    eng::Object* camera = engine.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->SetPosition({0, kCameraY});
    camera->Add<eng::Camera>()->orthographicSize = kCameraSize;

    engine.CreateObject("GameEvent")->Add<GameEvent>();
    mainscript* session = engine.CreateObject("Main")->Add<mainscript>();

    // Bubbles and ceiling hang under one parent, so moving the field carries both and keeps their
    // spacing.
    eng::Object* field = engine.CreateObject("-Meshes");
    engine.CreateObject("-Ball", field);
    eng::Object* top = engine.CreateObject("TopBorder", field);
    top->SetLayer(board_layers::kBorder);
    top->SetPosition({0, kOriginY + kTopBorderAbove});
    // A trigger reports overlaps without pushing bodies away.
    top->Add<eng::BoxCollider>(kTopBorderSize)->SetTrigger(true);

    eng::Object* creator = engine.CreateObject("Creator");
    creator->SetPosition({kOriginX, kOriginY});
    creator->Add<creatorBall>();

    eng::Object* launch = MakeSlot(engine, Square::kLaunchSlot, kLaunchSlot);
    eng::Object* next = MakeSlot(engine, Square::kNextSlot, kNextSlot);
    eng::Object* third = MakeSlot(engine, Square::kThirdSlot, kThirdSlot);
    Square* launchSlot = launch->Get<Square>();
    // Mind the order: the nearer slot goes into boxSecond and the farther one into boxFirst.
    launchSlot->boxSecond = next;
    launchSlot->boxFirst = third;
    session->boxCatapult = launch;
    session->TopBorder = top;

    eng::Object* icon = engine.CreateObject("Target_Icon");
    icon->SetPosition(kTargetIcon);
    icon->Add<eng::SpriteRenderer>("cub_blue", eng::Vec2{kIconSize, kIconSize}, kHudOrder);
    icon->Add<TargetIcon>();
    eng::Object* counter = engine.CreateObject("TargetCounter");
    counter->SetPosition(kTargetCounter);
    counter->Add<eng::TextRenderer>("", kCounterTextSize)->sortingOrder = kHudOrder;
    counter->Add<TargetCounter>();
}

// Stores the builder under the scene's name; nothing is created until the engine runs it.
void RegisterGameScene(eng::Engine& engine) {
    engine.RegisterScene("game", [](eng::Engine& e, eng::Scene& scene) { BuildBoard(e, scene); });
}

}  // namespace game_board
