/*
 * Builds the common animations by adding keys to a ClipBuilder and returning it by value, still
 * unbuilt. Key times come from the length or period passed in, so a clip keeps its shape at any
 * duration. The functions share only the constants and SideDirection below and keep no state
 * between calls.
 */
#include "engine/anim/stock_clips.h"

#include <array>

namespace eng {

namespace {

constexpr float kPopPeak = 1.1f;
constexpr float kPopPeakAt = 0.7f;  // fraction of the clip at which the pop-in peaks
// Swings of a shake, as fractions of its amplitude; each half swing takes the same time.
constexpr std::array<float, 6> kShakeSwings = {1.0f, -0.8f, 0.6f, -0.4f, 0.2f, 0.0f};

Vec2 SideDirection(Side side) {
    switch (side) {
        case Side::Left:
            return {-1, 0};
        case Side::Right:
            return {1, 0};
        case Side::Top:
            return {0, 1};
        case Side::Bottom:
            return {0, -1};
    }
    return {};
}

}  // namespace

ClipBuilder PopIn(float length) {
    ClipBuilder b("PopIn");
    b.Length(length)
        .Scale(0, 0.0f)
        .Scale(length * kPopPeakAt, kPopPeak, Interp::Smooth)
        .Scale(length, 1.0f, Interp::Smooth);
    return b;
}

ClipBuilder FadeOut(float length) {
    ClipBuilder b("FadeOut");
    b.Length(length).Alpha(0, 1).Alpha(length, 0);
    return b;
}

ClipBuilder FadeIn(float length) {
    ClipBuilder b("FadeIn");
    b.Length(length).Alpha(0, 0).Alpha(length, 1);
    return b;
}

ClipBuilder Pulse(float period, float amount) {
    ClipBuilder b("Pulse");
    // The first and last keys both hold 1, so the loop restarts without a jump in scale.
    b.Length(period)
        .Loop()
        .Scale(0, 1.0f)
        .Scale(period / 2, 1.0f + amount, Interp::Smooth)
        .Scale(period, 1.0f, Interp::Smooth);
    return b;
}

ClipBuilder SlideIn(Side side, float distance, Vec2 rest, float length) {
    ClipBuilder b("SlideIn");
    b.Length(length)
        .Position(0, rest + SideDirection(side) * distance)
        .Position(length, rest, Interp::Smooth);
    return b;
}

ClipBuilder Shake(Vec2 rest, float amplitude, float length) {
    ClipBuilder b("Shake");
    b.Length(length).Position(0, rest);
    // At a length of 0.4 the swing keys land about 0.067 s apart, the sixth at 0.4. Amplitude 0.1
    // gives offsets 0.1, -0.08, 0.06, -0.04, 0.02 and 0; that closing 0 brings x back to rest.
    float step = length / static_cast<float>(kShakeSwings.size());
    for (size_t i = 0; i < kShakeSwings.size(); ++i)
        b.PositionX(step * static_cast<float>(i + 1), rest.x + amplitude * kShakeSwings[i]);
    return b;
}

}  // namespace eng
