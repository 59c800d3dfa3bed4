// What an animator writes: transforms of child paths, sprite steps, colour tints and alpha, colours of
// bound widgets; on game or real time; and safely when its targets disappear.
#include <gtest/gtest.h>

#include "anim_test_support.h"
#include "engine/anim/anim_targets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace eng {
namespace {

using test::AnimTest;

// Runs animators on real objects and reads back what they wrote to transforms, renderers and bound
// setters. Tests build the targets first and then add a clip, whose paths are looked up from the
// animator's object when its state is entered. Steps then advances in frames of 1/8 s, so four
// frames reach 0.5 s, the middle of a clip of 1 s. The later tests change the surroundings during
// playback: clocks, speeds, destroyed or late targets, and a setter that calls back into the
// animator. This helper compares colours channel by channel, so a failure shows which one is off.
void ExpectColor(Color got, Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-5f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-5f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-5f) << what;
    EXPECT_NEAR(got.a, want.a, 1e-5f) << what;
}

TEST_F(AnimTest, TransformTracksDriveAChildByPath) {
    Animator* a = MakeAnimator("PreFailedBanner");
    Object* image = a->object().CreateChild("Image");
    Object* badge = image->CreateChild("KliszaAnimowana");
    // The x of 5 is there to be overwritten by the track, and the y of 7 to survive, since the
    // clip has no key for it.
    badge->SetLocalPosition({5, 7});
    a->AddClip(ClipBuilder("wobble")
                   .Path("Image/KliszaAnimowana")
                   .PositionX(0, 0)
                   .PositionX(1, 2)
                   .Rotation(0, 0)
                   .Rotation(1, 90)
                   .ScaleY(0, 1)
                   .ScaleY(1, 3)
                   .Share());
    // Half way through, x is 1, the rotation 45 and the y scale 2. None of these equals a key
    // value, so they can come from interpolation alone.
    Steps(4);
    EXPECT_FLOAT_EQ(badge->LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(badge->LocalPosition().y, 7.0f) << "an untracked channel is left alone";
    EXPECT_FLOAT_EQ(badge->LocalRotation(), 45.0f);
    EXPECT_FLOAT_EQ(badge->LocalScale().y, 2.0f);
    EXPECT_FLOAT_EQ(badge->LocalScale().x, 1.0f);
    EXPECT_EQ(a->object().LocalPosition(), (Vec2{0, 0})) << "the animator's own object is not a target here";
}

TEST_F(AnimTest, SpriteStepsSwitchTheArt) {
    Animator* a = MakeAnimator();
    auto* sprite = a->object().Add<SpriteRenderer>("idle_0");
    a->AddClip(ClipBuilder("blink").Length(1).Loop().Sprite(0, "idle_0").Sprite(0.5f, "idle_1").Share());
    Steps(3);
    EXPECT_EQ(sprite->art, "idle_0");
    Steps(1);
    EXPECT_EQ(sprite->art, "idle_1");
    // Sprite tracks write when the playhead reaches another key. From 0.5 to 0.75 s the key stays
    // the same, so this art stands; at 1 s the loop wraps to the key at 0 and "idle_0" is written.
    sprite->art = "hurt";  // the game's own change between keys is not overwritten every frame
    Steps(2);
    EXPECT_EQ(sprite->art, "hurt");
    Steps(2);
    EXPECT_EQ(sprite->art, "idle_0") << "the next key writes again";
}

TEST_F(AnimTest, ColourTrackTintsASprite) {
    Animator* a = MakeAnimator();
    auto* sprite = a->object().Add<SpriteRenderer>("ball");
    a->AddClip(ClipBuilder("flash").Tint(0, Color{1, 0, 0, 1}).Tint(1, Color{0, 0, 1, 0.5f}).Share());
    Steps(4);
    ExpectColor(sprite->color, Color{0.5f, 0, 0.5f, 0.75f}, "half way from red to translucent blue");
}

TEST_F(AnimTest, AlphaTrackKeepsTheTint) {
    Animator* a = MakeAnimator();
    auto* text = a->object().Add<TextRenderer>("+500");
    text->style.color = Color{0, 1, 0, 1};
    a->AddClip(ClipBuilder("fade").Alpha(0, 1).Alpha(1, 0).Share());
    // Two frames reach 0.25 s, so alpha is 0.75. An alpha track has to keep the target's present
    // red, green and blue, or the text would lose its green.
    Steps(2);
    ExpectColor(text->style.color, Color{0, 1, 0, 0.75f}, "a text fades and stays green");
}

TEST_F(AnimTest, WidgetsAreAnimatedThroughBindings) {
    Animator* a = MakeAnimator();
    Color widgetColor = Color::White();
    std::string widgetArt;
    a->object().Add<SpriteRenderer>("ignored");  // a binding wins over the built-in sprite binding
    // The getter is needed for the alpha track, which changes one channel of a colour that it must
    // first read. The setter then receives the whole colour.
    a->object().Add<ColorBinding>([&] { return widgetColor; }, [&](Color c) { widgetColor = c; });
    a->object().Add<SpriteBinding>([&](const std::string& art) { widgetArt = art; });
    a->AddClip(
        ClipBuilder("w").Alpha(0, 0).Alpha(1, 1).Sprite(0, "star_off").Sprite(0.5f, "star_on").Share());
    Steps(4);
    EXPECT_FLOAT_EQ(widgetColor.a, 0.5f);
    EXPECT_EQ(widgetArt, "star_on");
    // The renderer is still white, which shows that the binding replaced it as the target and was
    // not written in addition to it.
    EXPECT_EQ(a->object().Get<SpriteRenderer>()->color, Color::White());
}

// The animator sits on the parent, so it keeps running while the child it switches is inactive.
// The frames land on 0.125, 0.25 and 0.5 s, and a key takes effect in the frame that reaches its
// time.
TEST_F(AnimTest, ActiveTrackShowsAndHidesAChild) {
    Animator* a = MakeAnimator();
    Object* fireworks = a->object().CreateChild("Fireworks");
    fireworks->SetActive(false);
    a->AddClip(ClipBuilder("show")
                   .Path("Fireworks")
                   .Active(0, false)
                   .Active(0.25f, true)
                   .Active(0.5f, false)
                   .Share());
    Steps(1);
    EXPECT_FALSE(fireworks->ActiveSelf());
    Steps(1);
    EXPECT_TRUE(fireworks->ActiveSelf());
    Steps(2);
    EXPECT_FALSE(fireworks->ActiveSelf());
}

TEST_F(AnimTest, UnscaledTimeAnimatesWhileGameTimeIsStopped) {
    Animator* menu = MakeAnimator("MenuPause");
    Animator* board = MakeAnimator("board");
    for (Animator* a : {menu, board}) a->AddClip(ClipBuilder("grow").Scale(0, 0.0f).Scale(1, 1.0f).Share());
    menu->SetUnscaledTime(true);
    // With a time scale of 0, game time advances by nothing per frame. The board still enters its
    // state and writes the pose at 0, hence its scale of 0, but its time stays there.
    engine().clock().SetTimeScale(0);
    Steps(4);
    EXPECT_FLOAT_EQ(menu->object().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(board->object().LocalScale().x, 0.0f);
    EXPECT_EQ(board->NormalizedTime(), 0.0f);
}

TEST_F(AnimTest, SpeedScalesPlayback) {
    Animator* a = MakeAnimator();
    // The last argument is the speed of this state alone. It multiplies with the animator's speed,
    // giving a step of 0.25 s for the frame.
    a->AddState("grow", ClipBuilder("grow").Scale(0, 0.0f).Scale(1, 1.0f).Share(), 0.5f);
    a->SetSpeed(4);
    Steps(1);  // 1/8 s × 4 × 0.5
    EXPECT_FLOAT_EQ(a->object().LocalScale().x, 0.25f);
}

TEST_F(AnimTest, AFinishedOneShotLeavesItsTargetsToOthers) {
    // A menu pops in, then is shrunk by a tween when it closes: the ended clip must not pull it back.
    Animator* a = MakeAnimator("MenuPlay");
    a->AddClip(ClipBuilder("open").Scale(0, 0.0f).Scale(0.25f, 1.0f).Share());
    // The clip ends with its last key at 0.25 s. The third frame goes beyond that, so the final
    // scale of 1 has been written before the tween takes over.
    Steps(3);
    ASSERT_FLOAT_EQ(a->object().LocalScale().x, 1.0f);
    // If the ended clip went on writing its last pose, the scale would return to 1 each frame and
    // the tween could not bring it to 0.
    engine().tweens().Scale(&a->object(), {0, 0}, 0.25f);
    Steps(3);
    EXPECT_FLOAT_EQ(a->object().LocalScale().x, 0.0f);
}

// Covers two kinds of missing target: a path with no object, and an object that lacks the
// component a colour or sprite track needs. Either costs its own track and a log entry, while the
// scale track on the host plays on.
TEST_F(AnimTest, MissingTargetsAreLoggedAndSkipped) {
    Animator* a = MakeAnimator("banner");
    a->object().CreateChild("Plain");
    a->AddClip(ClipBuilder("c")
                   .Scale(0, 0.0f)
                   .Scale(1, 1.0f)
                   .Path("Image/Video")
                   .PositionX(0, 1)
                   .Path("Plain")
                   .Tint(0, Color::Black())
                   .Sprite(0, "x")
                   .Share());
    Steps(4);
    EXPECT_TRUE(log().Contains("animates 'Image/Video', which is not a child of it"));
    EXPECT_TRUE(log().Contains("tints 'Plain', which has no SpriteRenderer"));
    EXPECT_TRUE(log().Contains("switches the art of 'Plain'"));
    EXPECT_FLOAT_EQ(a->object().LocalScale().x, 0.5f) << "the other tracks still play";
}

TEST_F(AnimTest, DestroyedTargetsStopSafely) {
    Animator* a = MakeAnimator();
    Object* child = a->object().CreateChild("Star");
    auto* starSprite = child->Add<SpriteRenderer>("star");
    auto* ownSprite = a->object().Add<SpriteRenderer>("ball");
    a->AddClip(ClipBuilder("spin")
                   .Length(1)
                   .Loop()
                   .Rotation(0, 0)
                   .Rotation(1, 360)
                   .Path("Star")
                   .Scale(0, 1.0f)
                   .Scale(1, 2.0f)
                   .Alpha(0, 1)
                   .Alpha(1, 0)
                   .Sprite(0, "a")
                   .Sprite(0.5f, "b")
                   .Active(0, true)
                   .Path("")
                   .Tint(0, Color::White())
                   .Tint(1, Color::Black())
                   .Share());
    Steps(2);
    ASSERT_EQ(starSprite->art, "a");
    // The child takes its transform, alpha, sprite and active tracks with it. The next call
    // removes just a component, so the host's tint loses its target while the rotation keeps one.
    engine().Destroy(child);
    engine().Destroy(ownSprite);
    // Ten frames make 1.25 s, which is 0.25 s into the second round: 360 × 0.25 = 90 degrees. The
    // run also passes sprite keys whose target is gone.
    Steps(8);
    EXPECT_FLOAT_EQ(a->object().LocalRotation(), 90.0f) << "tracks on live targets keep playing";
    // The Ref turns false once the object is destroyed. A raw pointer could not be asked that
    // afterwards.
    Ref<Object> host = &a->object();
    engine().Destroy(&a->object());
    Steps(3);
    EXPECT_FALSE(host);
}

TEST_F(AnimTest, ABindingThatReentersTheAnimatorIsSafe) {
    // A widget's colour setter that switches the animator to a clip of another shape, and adds states.
    Animator* a = MakeAnimator();
    int writes = 0;
    a->object().Add<ColorBinding>([] { return Color::White(); },
                                  [&](Color) {
                                      // Clip A has a tint and an alpha track on the same binding,
                                      // so one pose makes two writes. Acting on exactly the second
                                      // puts the switch in the middle of applying A's pose, and
                                      // later writes do nothing.
                                      if (++writes != 2) return;
                                      // Adding this many states would move the contents of a
                                      // growing vector, so a reference to a state must not be kept
                                      // across a setter call.
                                      for (int i = 0; i < 40; ++i)
                                          a->AddState("extra" + std::to_string(i), nullptr);
                                      a->Play("B");
                                  });
    a->AddState(
        "A",
        ClipBuilder("a").Tint(0, Color::Black()).Tint(1, Color::White()).Alpha(0, 1).Alpha(1, 0).Share());
    a->AddState("B", ClipBuilder("b").Length(1).Loop().Scale(0, 1.0f).Scale(1, 2.0f).Share());
    Steps(4);  // the second write comes as Start enters A: B then plays all four frames
    EXPECT_TRUE(a->IsInState("B"));
    // Four frames of B give 0.5 s and a scale of 1.5. A lost first frame would leave 1.375.
    EXPECT_FLOAT_EQ(a->object().LocalScale().x, 1.5f);
}

TEST_F(AnimTest, TargetsCreatedLaterAreFoundWhenTheStateIsEnteredAgain) {
    Animator* a = MakeAnimator();
    a->AddClip(ClipBuilder("pop").Path("Late").Scale(0, 0.0f).Scale(1, 1.0f).Share());
    Steps(1);
    EXPECT_TRUE(log().Contains("animates 'Late'"));
    Object* late = a->object().CreateChild("Late");
    // Path lookup happens on entering a state. Creating the child alone does not connect it;
    // playing the state again repeats the lookup and starts the clip at 0, so four frames reach
    // 0.5.
    a->Play("pop");
    Steps(4);
    EXPECT_FLOAT_EQ(late->LocalScale().x, 0.5f);
}

}  // namespace
}  // namespace eng
