// The window app's start-up figures: the window once, and the first presented frame of the scene the
// splash hands over to, timed from the end of the splash's fixed seconds.
#include "app/startup_timing.h"

#include <gtest/gtest.h>

namespace pomelia {

TEST(StartupTiming, WindowIsReportedOnceFromMain) {
    StartupTiming timing(10.0, 3.2);
    auto line = timing.WindowShown(10.042);
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, "Start-up: window shown 42 ms after main");
    EXPECT_FALSE(timing.WindowShown(10.5));
}

TEST(StartupTiming, FirstPresentedFrameAfterTheSplashIsTimedFromItsEnd) {
    StartupTiming timing(0.0, 3.2);
    // The splash's first frame starts at 1.0 s and is slow; later splash frames change nothing.
    EXPECT_FALSE(timing.FrameEnded(1.0, 1.05, "startup", true));
    EXPECT_FALSE(timing.FrameEnded(2.0, 2.01, "startup", true));
    // The splash's last frame loads the map: it ends with the map active, shown, but the map's objects
    // were not drawn in it.
    EXPECT_FALSE(timing.FrameEnded(4.19, 4.20, "map", true));
    // The map's first frame looked like nothing new and was not presented.
    EXPECT_FALSE(timing.FrameEnded(4.20, 4.25, "map", false));
    EXPECT_FALSE(timing.FirstFrameAfterSplashMs());
    auto line = timing.FrameEnded(4.26, 4.32, "map", true);
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, "Start-up: first frame of \"map\" shown 120 ms after the splash's 3.2 s");
    ASSERT_TRUE(timing.FirstFrameAfterSplashMs());
    EXPECT_NEAR(*timing.FirstFrameAfterSplashMs(), 120.0, 1e-6);
    // Once only, whatever comes after (a level started from the map).
    EXPECT_FALSE(timing.FrameEnded(9.0, 9.1, "game", true));
}

TEST(StartupTiming, NothingIsTimedWithoutTheSplash) {
    StartupTiming timing(0.0, 3.2);
    EXPECT_FALSE(timing.FrameEnded(0.1, 0.2, "game", true));
    EXPECT_FALSE(timing.FrameEnded(0.2, 0.3, "game", true));
    EXPECT_FALSE(timing.FrameEnded(0.3, 0.4, "", true));
    EXPECT_FALSE(timing.FirstFrameAfterSplashMs());
}

}  // namespace pomelia
