/*
 * Checks the conversion from decibels to linear gain against a table that covers both ends of the
 * range and NaN.
 */
#include "engine/audio/decibels.h"

#include <gtest/gtest.h>

#include <limits>

namespace eng {

TEST(DecibelsToGain, MapsTheMixerRange) {
    struct Case {
        float dB;
        float gain;
        float tolerance;
    };
    // -20 dB gives 10^(-20/20) = 0.1. From -79.5 down the gain must be exactly 0, hence the zero
    // tolerance.
    const Case cases[] = {
        {0.0f, 1.0f, 1e-6f},        {-6.0f, 0.501f, 0.002f},
        {-20.0f, 0.1f, 1e-5f},      {-40.0f, 0.01f, 1e-6f},
        {-78.9f, 1.135e-4f, 1e-6f}, {-79.5f, 0.0f, 0.0f},
        {-80.0f, 0.0f, 0.0f},       {-1000.0f, 0.0f, 0.0f},
        {6.0f, 1.995f, 0.002f},     {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(DecibelsToGain(c.dB), c.gain, c.tolerance) << c.dB << " dB";
}

}  // namespace eng
