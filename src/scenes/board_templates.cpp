// The templates of the board: bubbles, cells, the pop and shell effects and the freed pet character.

#include "board/ball.h"
#include "board/board_layers.h"
#include "board/color_manager.h"
#include "board/cub.h"
#include "board/square.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/particle_burst.h"
#include "engine/render/sprite_renderer.h"
#include "play/bouncer.h"
#include "play/color_symbols.h"
#include "scenes/game_board.h"

namespace {

// The picture is a little larger than the shapes used for contact: 0.68 across, against a box of
// 0.65 and a circle of radius 0.3.
constexpr float kBallArtSize = 0.68f;
constexpr float kBallCircle = 0.3f;
constexpr int kBallOrder = 5;
// Far above kBallOrder, so bursts are drawn in front of the bubbles.
constexpr int kEffectOrder = 120;

eng::Object* MakeBall(eng::Engine& engine, eng::Object* parent) {
    eng::Object* o = engine.CreateObject("ball", parent);
    o->SetTag("Ball");
    o->SetLayer(board_layers::kBall);
    o->Add<eng::SpriteRenderer>("ball_random", eng::Vec2{kBallArtSize, kBallArtSize}, kBallOrder);
    o->Add<eng::BoxCollider>(eng::Vec2{0.65f, 0.65f});
    // The ball carries two colliders, but only the box is on at first; the circle waits disabled
    // until it is switched on.
    eng::CircleCollider* circle = o->Add<eng::CircleCollider>(kBallCircle);
    circle->SetEnabled(false);
    o->Add<Ball>();
    o->Add<ColorManager>();
    o->Add<bouncer>();
    o->Add<ColorSymbol>();
    return o;
}

eng::Object* MakeCell(eng::Engine& engine, eng::Object* parent) {
    eng::Object* o = engine.CreateObject("Square", parent);
    o->SetTag("Mesh");
    o->SetLayer(board_layers::kMesh);
    eng::BoxCollider* box = o->Add<eng::BoxCollider>(eng::Vec2{1, 1});
    // As a trigger, the cell's box reports overlaps without blocking what moves through it.
    box->SetTrigger(true);
    o->Add<Square>();
    return o;
}

eng::Object* MakeBurst(eng::Engine& engine, eng::Object* parent, const char* name, int count,
                       eng::Color color) {
    eng::Object* o = engine.CreateObject(name, parent);
    eng::ParticleBurst* burst = o->Add<eng::ParticleBurst>();
    burst->count = count;
    burst->startColor = color;
    burst->sortingOrder = kEffectOrder;
    return o;
}

eng::Object* MakeCubCharacter(eng::Engine& engine, eng::Object* parent) {
    eng::Object* root = engine.CreateObject("Cub", parent);
    // The pictures share one child, so they can be moved together without moving the root. The
    // body reaches 0.3 above its centre and the parachute spans 0.25 to 0.85, so the two overlap
    // by 0.05.
    eng::Object* pictures = root->CreateChild("Pictures");
    eng::Object* parachute = pictures->CreateChild("Parachute");
    parachute->SetLocalPosition({0, 0.55f});
    parachute->Add<eng::SpriteRenderer>("parachute", eng::Vec2{0.9f, 0.6f});
    eng::Object* body = pictures->CreateChild("Body");
    eng::SpriteRenderer* bodyPicture = body->Add<eng::SpriteRenderer>("cub_blue", eng::Vec2{0.6f, 0.6f});
    eng::Object* shadow = pictures->CreateChild("Shadow");
    shadow->SetLocalPosition({0, -0.32f});
    shadow->Add<eng::SpriteRenderer>("shadow", eng::Vec2{0.5f, 0.15f});
    // The character starts with its parachute showing and its shadow hidden.
    shadow->SetActive(false);
    Cub* cub = root->Add<Cub>();
    cub->shadow = shadow;
    cub->parachute = parachute;
    cub->heroBody = bodyPicture;
    return root;
}

}  // namespace

namespace game_board {

void RegisterBoardTemplates(eng::Engine& engine) {
    // Templates are looked up by the name registered here, which can differ from that of the
    // object made: "ball_hd" yields "ball" and "cell" yields "Square".
    engine.RegisterTemplate("ball_hd", MakeBall);
    engine.RegisterTemplate("cell", MakeCell);
    // A template function takes only the engine and the parent, so the lambda supplies the burst's
    // name, count and colour.
    engine.RegisterTemplate("shell_break", [](eng::Engine& e, eng::Object* parent) {
        return MakeBurst(e, parent, "ShellBreak", 8, eng::Color::Hex(0xD8C7A8));
    });
    engine.RegisterTemplate("cub_character", MakeCubCharacter);
}

}  // namespace game_board
