// Reading keyframe tracks: interpolation shapes, holding before the first and after the last key, step
// keys and the wrap of looping clips.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/keyframes.h"

namespace eng {
namespace {

// Checks the functions that turn a sorted list of keys and a time into a value, without an engine
// or an animator. The float and colour tests sample small tracks at chosen times. StepIndex is
// checked separately, since it returns a position in the list and not a blended value. The last
// test joins the two halves of a reading: LocalTime maps the elapsed time into the clip, and its
// result is then the time given to the sampler.
struct FloatCase {
    const char* what;
    float t;
    float expected;
};

TEST(Keyframes, FloatTrackFollowsEachSegmentsInterpolation) {
    // 0 → 10 linear, → 20 smooth, → 30 step.
    const std::vector<FloatKey> keys = {
        {0, 0}, {1, 10, Interp::Linear}, {2, 20, Interp::Smooth}, {3, 30, Interp::Step}};
    // A key's interpolation shapes the segment that ends at it, so the Smooth on the key at 1.. 2
    // s governs the way from 10 to 20. At 1.25 s, u is 0.25 and the eased part is 3 × 0.0625 - 2 ×
    // 0.015625 = 0.15625, which gives 11.5625.
    const FloatCase cases[] = {
        {"before the first key holds the first value", -1.0f, 0.0f},
        {"at the first key", 0.0f, 0.0f},
        {"linear, half way", 0.5f, 5.0f},
        {"linear, a quarter", 0.25f, 2.5f},
        {"at a middle key", 1.0f, 10.0f},
        {"smooth, half way is still half way", 1.5f, 15.0f},
        {"smooth, a quarter is eased (3u^2 - 2u^3)", 1.25f, 10.0f + 10.0f * 0.15625f},
        {"smooth, three quarters", 1.75f, 10.0f + 10.0f * 0.84375f},
        {"step holds the previous value", 2.5f, 20.0f},
        {"step holds until just before its key", 2.999f, 20.0f},
        {"step switches at its key", 3.0f, 30.0f},
        {"after the last key holds the last value", 7.0f, 30.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(SampleFloat(keys, c.t), c.expected, 1e-4f) << c.what;
}

// Tracks with too few keys to form a segment, or with a segment of zero length, must still give a
// definite value and not divide by zero.
TEST(Keyframes, DegenerateTracks) {
    EXPECT_EQ(SampleFloat({}, 0.5f), 0.0f) << "an empty track reads 0";
    EXPECT_EQ(SampleFloat({{0.4f, 7}}, 0.0f), 7.0f) << "a single key holds before it";
    EXPECT_EQ(SampleFloat({{0.4f, 7}}, 9.0f), 7.0f) << "and after it";
    // Two keys at the same time make a jump: the later one wins from that time on.
    const std::vector<FloatKey> jump = {{0, 0}, {1, 1}, {1, 5}, {2, 5}};
    EXPECT_NEAR(SampleFloat(jump, 0.5f), 0.5f, 1e-6f);
    // At exactly 1 s both keys match. The later one in the list wins, so the order of keys with
    // equal times carries meaning.
    EXPECT_EQ(SampleFloat(jump, 1.0f), 5.0f);
    EXPECT_EQ(SampleFloat(jump, 1.5f), 5.0f);
}

TEST(Keyframes, ColorTrackBlendsEveryChannel) {
    const std::vector<ColorKey> keys = {
        {0, Color{0, 0, 0, 1}}, {1, Color{1, 0.5f, 0, 0}}, {2, Color{0, 0, 1, 1}, Interp::Step}};
    // A quarter of the way, alpha falls from 1 to 0.75 while red rises to 0.25 and green to 0.125,
    // so channels moving in opposite directions are covered in one reading.
    Color quarter = SampleColor(keys, 0.25f);
    EXPECT_NEAR(quarter.r, 0.25f, 1e-6f);
    EXPECT_NEAR(quarter.g, 0.125f, 1e-6f);
    EXPECT_NEAR(quarter.b, 0.0f, 1e-6f);
    EXPECT_NEAR(quarter.a, 0.75f, 1e-6f);
    // As with floats, the Step on the third key governs the segment before it: at 1.5 s the second
    // colour still stands unmixed.
    EXPECT_EQ(SampleColor(keys, 1.5f), (Color{1, 0.5f, 0, 0})) << "a step key holds the previous colour";
    EXPECT_EQ(SampleColor(keys, 5.0f), (Color{0, 0, 1, 1}));
    EXPECT_EQ(SampleColor({}, 1.0f), Color::White()) << "an empty track leaves colours untouched (white)";
}

// A time before the first key gives index 0, so a track that starts late still has a key to show.
// Index -1 is kept for an empty track, and a caller must test for it before indexing.
TEST(Keyframes, StepIndexPicksTheLastKeyReached) {
    const std::vector<SpriteKey> keys = {{0.5f, "a"}, {1.0f, "b"}, {1.5f, "c"}};
    const struct {
        float t;
        int index;
    } cases[] = {{0.0f, 0}, {0.5f, 0}, {0.99f, 0}, {1.0f, 1}, {1.49f, 1}, {1.5f, 2}, {9.0f, 2}};
    for (const auto& c : cases) EXPECT_EQ(StepIndex(keys, c.t), c.index) << "t = " << c.t;
    EXPECT_EQ(StepIndex(std::vector<SpriteKey>{}, 1.0f), -1);
}

// Negative elapsed time gives 0 in both modes: the looping clip does not wrap -1 round to 1.
// Exactly one length differs, since 2.0 becomes 0 when looping but stays 2 in a one-shot clip,
// which can therefore hold its last key.
TEST(Keyframes, ClipTimeWrapsWhenLoopingAndClampsOtherwise) {
    AnimationClip loop;
    loop.length = 2;
    loop.loop = true;
    AnimationClip once;
    once.length = 2;
    const struct {
        double elapsed;
        float looping, oneShot;
    } cases[] = {{-1, 0, 0}, {0, 0, 0}, {1.5, 1.5f, 1.5f}, {2.0, 0, 2}, {5.5, 1.5f, 2}, {4000.25, 0.25f, 2}};
    // Elapsed time is a double and local time a float. Wrapping 4000.25 by 2 has to leave 0.25, so
    // the case shows that the fraction survives a long run.
    for (const auto& c : cases) {
        EXPECT_NEAR(loop.LocalTime(c.elapsed), c.looping, 1e-4f) << "looping, elapsed " << c.elapsed;
        EXPECT_NEAR(once.LocalTime(c.elapsed), c.oneShot, 1e-6f) << "one shot, elapsed " << c.elapsed;
    }
    // A looping track read through the wrapped time starts its keys again.
    const std::vector<FloatKey> keys = {{0, 0}, {2, 4}};
    // 2.5 s wraps to 0.5 s, a quarter of the way from 0 to 4, hence 1. Unwrapped, the track would
    // hold its last value of 4.
    EXPECT_NEAR(SampleFloat(keys, loop.LocalTime(2.5)), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace eng
