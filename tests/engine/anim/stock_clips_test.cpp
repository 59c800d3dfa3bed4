// The ready-made clips: pop-in, fades, pulse, slide-in and shake, read at chosen times.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/stock_clips.h"

namespace eng {
namespace {

// The value of a clip's first float track on `channel` (or of its colour track's alpha) at time t.
float Read(const AnimationClip& clip, TransformChannel channel, float t) {
    // The search ends at the first track on the channel. Times go through LocalTime, so a looping
    // clip can be read beyond its length.
    for (const auto& tr : clip.floats)
        if (tr.channel == channel) return SampleFloat(tr.keys, clip.LocalTime(t));
    ADD_FAILURE() << clip.name << " has no track on channel " << static_cast<int>(channel);
    // NAN compares as not near to any number, so a missing track also fails the table entry that
    // asked for it.
    return NAN;
}
float ReadAlpha(const AnimationClip& clip, float t) {
    // Just the first colour track is considered, and it must be alpha-only: a full tint also has
    // an alpha, but it would overwrite the target's colour.
    if (clip.colors.empty() || !clip.colors[0].alphaOnly) {
        ADD_FAILURE() << clip.name << " has no alpha track";
        return NAN;
    }
    return SampleColor(clip.colors[0].keys, clip.LocalTime(t)).a;
}

constexpr auto kScaleX = TransformChannel::ScaleX;
constexpr auto kScaleY = TransformChannel::ScaleY;
constexpr auto kPosX = TransformChannel::PositionX;
constexpr auto kPosY = TransformChannel::PositionY;

// The clips have round lengths so that the wanted values can be worked out by hand. Sliding in
// from the left by 3 to rest at x = 1 starts at 1 - 3 = -2, and from the top by 4 to y = 0 starts
// at 4, so y grows upwards. The shake first swings by 0.2 and then by 0.8 of that, 0.16, to the
// other side. The pulse at 5 s wraps to 1 s, its widest point, and at 2 s it wraps to its start.
TEST(StockClips, ReadAtChosenTimes) {
    const AnimationClip pop = PopIn(1).Build();
    const AnimationClip fadeOut = FadeOut(1).Build();
    const AnimationClip fadeIn = FadeIn(1).Build();
    const AnimationClip pulse = Pulse(2, 0.1f).Build();
    const AnimationClip slide = SlideIn(Side::Left, 3, {1, 2}, 1).Build();
    const AnimationClip drop = SlideIn(Side::Top, 4, {0, 0}, 1).Build();
    const AnimationClip shake = Shake({1, 5}, 0.2f, 1.2f).Build();
    const struct {
        const char* what;
        float got, want;
    } cases[] = {
        {"pop-in starts at 0", Read(pop, kScaleX, 0), 0},
        {"pop-in overshoots to 1.1", Read(pop, kScaleY, 0.7f), 1.1f},
        {"pop-in settles at 1", Read(pop, kScaleX, 1), 1},
        {"fade-out starts opaque", ReadAlpha(fadeOut, 0), 1},
        {"fade-out is half way", ReadAlpha(fadeOut, 0.5f), 0.5f},
        {"fade-out ends clear", ReadAlpha(fadeOut, 1), 0},
        {"fade-in ends opaque", ReadAlpha(fadeIn, 1), 1},
        {"pulse breathes out", Read(pulse, kScaleX, 1), 1.1f},
        {"pulse breathes in", Read(pulse, kScaleY, 2), 1},
        {"pulse loops", Read(pulse, kScaleX, 5), 1.1f},
        {"slide-in from the left starts off to the left", Read(slide, kPosX, 0), -2},
        {"slide-in keeps the row", Read(slide, kPosY, 0), 2},
        {"slide-in ends at rest", Read(slide, kPosX, 1), 1},
        {"slide-in from the top starts above", Read(drop, kPosY, 0), 4},
        {"shake swings first to one side", Read(shake, kPosX, 0.2f), 1.2f},
        {"shake swings back, smaller", Read(shake, kPosX, 0.4f), 1 - 0.16f},
        {"shake ends at rest", Read(shake, kPosX, 1.2f), 1},
        {"shake keeps the height", Read(shake, kPosY, 0.6f), 5},
    };
    // The readings were taken while the table was built, so this loop just compares. A failure
    // names its case by text, since the line is the same for all of them.
    for (const auto& c : cases) EXPECT_NEAR(c.got, c.want, 1e-5f) << c.what;
    EXPECT_TRUE(pulse.loop);
    EXPECT_FALSE(pop.loop);
}

// The stock functions return a builder, so a caller can still rename the clip or add events before
// Build.
TEST(StockClips, CanBeRenamedAndGivenEvents) {
    AnimationClip open = PopIn().Name("open").EndEvent("opening animation ended").Build();
    EXPECT_EQ(open.name, "open");
    ASSERT_EQ(open.events.size(), 1u);
    // The end event takes its time from the length of the clip. PopIn was called without a length,
    // so this also fixes its default at 0.35 s.
    EXPECT_FLOAT_EQ(open.events[0].time, 0.35f);
}

}  // namespace
}  // namespace eng
