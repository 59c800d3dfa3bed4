#include "scenes/game_launcher.h"

#include "board/board_layers.h"
#include "board/square.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "play/launcher_slot.h"
#include "play/mainscript.h"
#include "scenes/game_board.h"

namespace game_launcher {
namespace {

// The slots: the launch slot at the centre, the next and third slots to its left. The third slot lies
// within the next slot's let-go distance (0.9), so a bubble moving up from it is kept while it moves.
constexpr eng::Vec2 kLaunchSlot{0.0f, game_board::kLauncherY};
constexpr eng::Vec2 kNextSlot{-1.3f, game_board::kLauncherY - 0.4f};
constexpr eng::Vec2 kThirdSlot{-2.1f, game_board::kLauncherY - 0.5f};
// Walls reach from below the floor to well above the screen; the floor spans the field.
constexpr float kWallThickness = 0.5f;
constexpr float kWallHeight = 24.0f;
constexpr float kWallCentreY = 2.0f;
constexpr float kFloorThickness = 0.2f;
// Slot art: the launcher ring under the launch bubble, the aim-boost ring, the third slot's wheel.
constexpr float kLauncherArt = 1.2f;
constexpr float kAimBoostArt = 1.3f;
constexpr float kWheelArt = 0.95f;
constexpr int kSlotArtOrder = 2;
constexpr int kAimBoostOrder = 30;
constexpr int kWheelOrder = 1;
// Until the aim line has predicted something, the extra lines of a TRIPLE shot aim straight up.
constexpr float kDefaultAimY = 4.6f;

eng::Object* FindOrMakeSlot(eng::Engine& engine, const char* name, eng::Vec2 at) {
    eng::Object* slot = engine.Find(name);
    if (!slot) slot = engine.CreateObject(name);
    slot->SetPosition(at);
    if (!slot->Get<Square>()) slot->Add<Square>();
    if (!slot->Get<LauncherSlot>()) slot->Add<LauncherSlot>();
    return slot;
}

eng::Object* MakeBorder(eng::Engine& engine, const char* name, eng::Vec2 at, eng::Vec2 size) {
    eng::Object* border = engine.CreateObject(name);
    border->SetLayer(board_layers::kBorder);
    border->SetPosition(at);
    // Triggers: the aim line's casts see them, and a shot is turned by the wall rule, never pushed.
    border->Add<eng::BoxCollider>(size)->SetTrigger(true);
    return border;
}

eng::Object* MakeArt(eng::Object* parent, const char* name, const char* art, float size, int order) {
    eng::Object* o = parent->CreateChild(name);
    o->Add<eng::SpriteRenderer>(art, eng::Vec2{size, size}, order);
    return o;
}

}  // namespace

void BuildLauncher(eng::Engine& engine, eng::Scene&) {
    // The controller's own start-up has not run yet inside the scene build: find it by its component.
    mainscript* session = engine.FindComponent<mainscript>();
    if (!session) {
        eng::Log::Error("The launcher is not built: build the board part of the game scene first");
        return;
    }
    if (!engine.Get<eng::PhysicsWorld>()) engine.AddSubsystem<eng::PhysicsWorld>();
    board_layers::DefineBoardLayers(engine);
    // A flying shot passes over cells without occupying them; the cell search finds cells by queries,
    // which see every layer pair.
    if (eng::PhysicsWorld* world = engine.Get<eng::PhysicsWorld>())
        world->SetLayerCollision(engine.layers().NameToLayer(board_layers::kNewBall),
                                 engine.layers().NameToLayer(board_layers::kMesh), false);

    eng::Object* launch = FindOrMakeSlot(engine, Square::kLaunchSlot, kLaunchSlot);
    eng::Object* next = FindOrMakeSlot(engine, Square::kNextSlot, kNextSlot);
    eng::Object* third = FindOrMakeSlot(engine, Square::kThirdSlot, kThirdSlot);
    // The third slot's decoration must be its first child: the queue shows it when the slot opens.
    eng::Object* wheel = MakeArt(third, "Wheel", "slot_wheel", kWheelArt, kWheelOrder);
    wheel->SetSiblingIndex(0);
    wheel->SetActive(false);
    launch->Add<eng::SpriteRenderer>("launcher", eng::Vec2{kLauncherArt, kLauncherArt}, kSlotArtOrder);
    eng::Object* aimBoost = MakeArt(launch, "AimBoostEffect", "aim_boost_ring", kAimBoostArt, kAimBoostOrder);
    aimBoost->SetActive(false);

    Square* launchSlot = launch->Get<Square>();
    launchSlot->boxSecond = next;
    launchSlot->boxFirst = third;
    launchSlot->aim_boost_effect = aimBoost;
    Square* nextSlot = next->Get<Square>();
    nextSlot->boxFirst = third;
    session->boxCatapult = launch;
    session->boxSecond = next;
    session->boxFirst = third;

    MakeBorder(engine, "LeftBorder", {kLeftBorder - kWallThickness / 2, kWallCentreY},
               {kWallThickness, kWallHeight});
    MakeBorder(engine, "RightBorder", {kRightBorder + kWallThickness / 2, kWallCentreY},
               {kWallThickness, kWallHeight});
    MakeBorder(engine, "GameOverBorder", {0, kBottomBorder - kFloorThickness / 2},
               {kRightBorder - kLeftBorder, kFloorThickness});

    session->leftBorder = kLeftBorder;
    session->rightBorder = kRightBorder;
    session->bottomBorder = kBottomBorder;
    session->lowerLineAngle = -2.5f;
    session->Balls = engine.Find("-Ball");
    for (eng::Vec2& point : session->collidingPoints) point = {kLaunchSlot.x, kDefaultAimY};
}

}  // namespace game_launcher
