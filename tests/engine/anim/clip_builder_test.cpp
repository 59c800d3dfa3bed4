// Building clips in code: keys grouped per target and channel, sorted, the length worked out, and faulty
// times clamped with an error in the log.
#include <gtest/gtest.h>

#include "engine/anim/clip_builder.h"
#include "engine/base/log.h"

namespace eng {
namespace {

// Builds clips through ClipBuilder's chained calls and inspects the finished AnimationClip, whose
// keys are spread over separate lists for floats, colors, sprites, actives and events. Float
// tracks are looked up by path and channel, so the tests don't depend on the order of the tracks;
// a missing one gives null. Faulty input still yields a clip, so those tests check both the logged
// error and the corrected value.
const FloatTrack* FindTrack(const AnimationClip& c, const std::string& path, TransformChannel ch) {
    for (const auto& t : c.floats)
        if (t.path == path && t.channel == ch) return &t;
    return nullptr;
}

TEST(ClipBuilder, GroupsKeysByPathAndChannelAndSortsThem) {
    // Keys are added out of time order on purpose. The calls before Path animate the object
    // itself, with an empty path, and those after it the named child.
    AnimationClip c = ClipBuilder("open")
                          .Scale(0.5f, {1, 2}, Interp::Smooth)
                          .Scale(0, {0, 0})
                          .Path("Image/KliszaAnimowana")
                          .PositionX(0.25f, 3)
                          .Alpha(0, 0)
                          .Sprite(0.2f, "b")
                          .Sprite(0, "a")
                          .Active(0.1f, false)
                          .Build();
    EXPECT_EQ(c.name, "open");
    EXPECT_FLOAT_EQ(c.length, 0.5f) << "without Length the clip ends at its latest key";
    ASSERT_EQ(c.floats.size(), 3u) << "scale x, scale y on the object and position x on the child";
    const FloatTrack* sx = FindTrack(c, "", TransformChannel::ScaleX);
    const FloatTrack* sy = FindTrack(c, "", TransformChannel::ScaleY);
    // Stops the test on a null pointer, as both tracks are dereferenced below.
    ASSERT_TRUE(sx && sy);
    ASSERT_EQ(sx->keys.size(), 2u);
    EXPECT_EQ(sx->keys[0].time, 0.0f) << "keys are sorted by time";
    EXPECT_EQ(sx->keys[1].value, 1.0f);
    EXPECT_EQ(sx->keys[1].interp, Interp::Smooth);
    EXPECT_EQ(sy->keys[1].value, 2.0f);
    EXPECT_TRUE(FindTrack(c, "Image/KliszaAnimowana", TransformChannel::PositionX));
    ASSERT_EQ(c.colors.size(), 1u);
    EXPECT_TRUE(c.colors[0].alphaOnly);
    EXPECT_EQ(c.colors[0].path, "Image/KliszaAnimowana");
    ASSERT_EQ(c.sprites.size(), 1u);
    EXPECT_EQ(c.sprites[0].keys[0].art, "a");
    ASSERT_EQ(c.actives.size(), 1u);
    EXPECT_FALSE(c.actives[0].keys[0].active);
}

TEST(ClipBuilder, EventsAreSortedAndEndEventsFollowTheLength) {
    // EndEvent is called before Length yet lands at 2 s, so its time is settled in Build, not when
    // it is added.
    AnimationClip c =
        ClipBuilder("e").Event(0.3f, "late").Event(0.1f, "early").EndEvent("done").Length(2).Build();
    ASSERT_EQ(c.events.size(), 3u);
    EXPECT_EQ(c.events[0].name, "early");
    EXPECT_EQ(c.events[1].name, "late");
    EXPECT_EQ(c.events[2].name, "done");
    EXPECT_FLOAT_EQ(c.events[2].time, 2.0f);
}

TEST(ClipBuilder, FaultyTimesAreLoggedAndClamped) {
    // The capture must exist before the clip is built to catch what is logged on the way.
    LogCapture log;
    // With a length of 1, the key at -0.5 moves up to 0 and the event at 3 moves back to 1.
    AnimationClip c = ClipBuilder("bad").Length(1).Scale(-0.5f, 0.0f).Event(3, "never").Build();
    EXPECT_TRUE(log.Contains("before the start"));
    EXPECT_TRUE(log.Contains("past the clip's length"));
    EXPECT_EQ(c.floats[0].keys[0].time, 0.0f);
    EXPECT_EQ(c.events[0].time, 1.0f) << "an event past the end is delivered at the end, not lost";
}

TEST(ClipBuilder, LoopWithoutLengthPlaysOnce) {
    LogCapture log;
    AnimationClip c = ClipBuilder("flat").Loop().Scale(0, 1.0f).Build();
    EXPECT_TRUE(log.Contains("looping clip needs a length"));
    // The only key is at 0, so no length can be worked out from the keys, and the loop flag is
    // dropped.
    EXPECT_FALSE(c.loop);
}

}  // namespace
}  // namespace eng
