// The scene "game": the dressing around the launcher — the swap button "Change" on the next slot with
// its hint arrow, and the thrower character beside the launch slot with its animations.

#include "engine/anim/animator.h"
#include "engine/anim/clip_builder.h"
#include "engine/anim/stock_clips.h"
#include "engine/core/engine.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "play/button_my.h"
#include "play/char_anim.h"
#include "play/mainscript.h"
#include "scenes/game_board.h"
#include "scenes/game_parts.h"

namespace game_scene {
namespace {

// All three spots are offsets from game_board::kLauncherY, so the button, hint and thrower follow
// the launcher when its height changes.
constexpr eng::Vec2 kChangeAt{-1.3f, game_board::kLauncherY - 0.4f};
constexpr float kChangeRing = 1.05f;
// Slightly inside the picture: the ring is 1.05 wide, so its edge lies at 0.525 while presses
// count up to 0.5.
constexpr float kChangeRadius = 0.5f;
constexpr eng::Vec2 kHintAt{-0.62f, game_board::kLauncherY - 0.12f};
constexpr float kHintSize = 0.42f;
constexpr float kHintAngle = 25.0f;
// The swap hint pulses for this long each time it shows, then rests.
constexpr float kHintSettleSeconds = 6.0f;
constexpr eng::Vec2 kThrowerAt{1.95f, game_board::kLauncherY - 0.75f};
constexpr eng::Vec2 kThrowerSize{1.5f, 1.65f};
constexpr const char* kUiLayer = "UI";
constexpr int kRingOrder = 3;
constexpr int kHintOrder = 30;
constexpr int kThrowerOrder = 40;

// The clips address a child called "Body", so the animator must sit on that child's parent. The
// conditions use CharAnim's own constants, which keeps the names the same on both sides.
void AddThrowerAnimations(eng::Animator& anim) {
    anim.AddState("Rest", nullptr);
    // The last key equals the first, so the loop joins without a jump: the body grows to 1.05 tall
    // and 0.97 wide at 0.8 s, then is back to full size at 1.6 s.
    anim.AddState("Idle", eng::ClipBuilder("Idle")
                              .Path("Body")
                              .Loop()
                              .Scale(0.0f, {1.0f, 1.0f}, eng::Interp::Smooth)
                              .Scale(0.8f, {0.97f, 1.05f}, eng::Interp::Smooth)
                              .Scale(1.6f, {1.0f, 1.0f}, eng::Interp::Smooth)
                              .Share());
    // It doesn't loop, because the two transitions out of it wait for its end. The lean goes to 16
    // degrees, swings to -12 and returns to 0 at 0.4 s, together with the small hop, so the next
    // state starts from a neutral pose.
    anim.AddState("Throw", eng::ClipBuilder("Throw")
                               .Path("Body")
                               .Rotation(0.0f, 0.0f)
                               .Rotation(0.12f, 16.0f, eng::Interp::Smooth)
                               .Rotation(0.22f, -12.0f, eng::Interp::Smooth)
                               .Rotation(0.4f, 0.0f, eng::Interp::Smooth)
                               .PositionY(0.0f, 0.0f)
                               .PositionY(0.18f, 0.12f, eng::Interp::Smooth)
                               .PositionY(0.4f, 0.0f, eng::Interp::Smooth)
                               .Share());
    // Both tracks close at 0.6 s on their starting values. The body is squashed to 0.92 of its
    // height on the ground and stretched to 1.06 early in the rise.
    anim.AddState("Win", eng::ClipBuilder("Win")
                             .Path("Body")
                             .Loop()
                             .PositionY(0.0f, 0.0f)
                             .PositionY(0.3f, 0.45f, eng::Interp::Smooth)
                             .PositionY(0.6f, 0.0f, eng::Interp::Smooth)
                             .Scale(0.0f, {1.08f, 0.92f})
                             .Scale(0.12f, {0.96f, 1.06f}, eng::Interp::Smooth)
                             .Scale(0.6f, {1.08f, 0.92f}, eng::Interp::Smooth)
                             .Share());
    anim.SetDefaultState("Rest");
    anim.AddTransition(eng::TransitionDef("Rest", "Idle").When(eng::Condition::If(CharAnim::kIdle)));
    anim.AddTransition(eng::TransitionDef("Idle", "Rest").When(eng::Condition::IfNot(CharAnim::kIdle)));
    anim.AddTransition(eng::TransitionDef::FromAny("Throw").When(eng::Condition::Trigger(CharAnim::kThrow)));
    // These two exits test the same flag in opposite ways, so exactly one applies when the throw
    // ends: back to Idle if the flag is set, otherwise to Rest.
    anim.AddTransition(
        eng::TransitionDef("Throw", "Idle").ExitTime().When(eng::Condition::If(CharAnim::kIdle)));
    anim.AddTransition(
        eng::TransitionDef("Throw", "Rest").ExitTime().When(eng::Condition::IfNot(CharAnim::kIdle)));
    // ToSelf(false) keeps a repeated trigger from restarting the jump midway. No transition starts
    // from Win by name, so it loops until the throw trigger fires.
    anim.AddTransition(
        eng::TransitionDef::FromAny("Win").When(eng::Condition::Trigger(CharAnim::kWin)).ToSelf(false));
}

}  // namespace

// Run this after "Main" and its mainscript have been created, since the last step looks them up to
// hand over the hint.
void BuildLauncherDressing(eng::Engine& engine) {
    engine.layers().Define(kUiLayer);
    eng::Object* change = engine.CreateObject("Change");
    change->SetPosition(kChangeAt);
    change->SetLayer(kUiLayer);
    change->Add<eng::SpriteRenderer>("swap_ring", eng::Vec2{kChangeRing, kChangeRing}, kRingOrder);
    change->Add<eng::CircleCollider>(kChangeRadius)->SetTrigger(true);
    change->Add<ButtonMy>();

    // The parent carries the place, tilt and pulse, and the picture is its child. Switching the
    // parent on or off therefore covers the whole hint.
    eng::Object* arrows = engine.CreateObject("arrows");
    arrows->SetPosition(kHintAt);
    arrows->SetRotation(kHintAngle);
    eng::Object* arrowArt = engine.CreateObject("Arrow", arrows);
    arrowArt->Add<eng::SpriteRenderer>("arrow", eng::Vec2{kHintSize, kHintSize}, kHintOrder);
    eng::Animator* pulse = arrows->Add<eng::Animator>();
    pulse->settleAfter = kHintSettleSeconds;
    pulse->AddClip(eng::Pulse(0.8f, 0.15f).Build());
    arrows->SetActive(false);

    // Three levels keep movements apart: Thrower holds the place in the scene, Body is what the
    // clips move, and Picture holds the fixed offset. A clip setting Y to 0 on Body thus leaves
    // kThrowerAt untouched.
    eng::Object* thrower = engine.CreateObject("Thrower");
    thrower->SetPosition(kThrowerAt);
    eng::Object* body = engine.CreateObject("Body", thrower);
    // The picture stands on the body's origin, so squashing and jumping keep the feet on the ground.
    eng::Object* picture = engine.CreateObject("Picture", body);
    // Half of 1.65 is 0.825, which puts the lower edge at Body's zero. Squashed to 0.92, the top
    // drops to 1.518 and the bottom stays at 0.
    picture->SetLocalPosition({0, kThrowerSize.y * 0.5f});
    picture->Add<eng::SpriteRenderer>("thrower", kThrowerSize, kThrowerOrder);
    AddThrowerAnimations(*thrower->Add<eng::Animator>());
    thrower->Add<CharAnim>();

    // Without "Main" or its mainscript the scene still builds, but the hint isn't handed over and
    // stays hidden as far as this function goes.
    if (eng::Object* main = engine.Find("Main"))
        if (mainscript* session = main->Get<mainscript>()) session->arrows = arrows;
}

}  // namespace game_scene
