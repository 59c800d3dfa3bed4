#pragma once
// Internal to the synthesiser: the oscillator and the low-pass filter it runs samples through.

#include <cmath>
#include <cstdint>

#include "engine/audio/synth.h"

namespace eng {

// One oscillator with its own phase. `Next` advances by `cycles` (frequency / sample rate) and returns
// a level in -1..1 with no DC offset over a cycle. The clip's envelope starts at 0, so no shape
// begins with a jump.
class Oscillator {
public:
    Oscillator(Waveform wave, float duty, uint32_t seed)
        : wave_(wave),
          duty_(duty < 0.05f ? 0.05f : (duty > 0.95f ? 0.95f : duty)),
          squareMean_(2 * duty_ - 1),
          squareScale_(1.0f / (1.0f + std::fabs(squareMean_))),
          noise_(seed ? seed : 1u) {}

    float Next(float cycles) {
        float p = phase_;
        phase_ += cycles;
        phase_ -= std::floor(phase_);
        switch (wave_) {
            case Waveform::Sine:
                return std::sin(6.28318530717958647692f * p);
            case Waveform::Square:
                // Shifted by the cycle's mean so that a narrow pulse carries no DC offset, and scaled
                // back into -1..1.
                return ((p < duty_ ? 1.0f : -1.0f) - squareMean_) * squareScale_;
            case Waveform::Triangle:
                return p < 0.25f ? 4 * p : (p < 0.75f ? 2 - 4 * p : 4 * p - 4);
            case Waveform::Saw:
                return p < 0.5f ? 2 * p : 2 * p - 2;
            case Waveform::Noise: {
                // Sample and hold: a new level at every half cycle.
                int half = static_cast<int>(p * 2);
                if (half != lastHalf_) {
                    lastHalf_ = half;
                    held_ = NextRandom();
                }
                return held_;
            }
        }
        return 0;
    }

private:
    // xorshift32: small, fast and the same on every platform.
    float NextRandom() {
        noise_ ^= noise_ << 13;
        noise_ ^= noise_ >> 17;
        noise_ ^= noise_ << 5;
        return static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

    Waveform wave_;
    float duty_;
    float squareMean_;   // the mean level of one square cycle: 2 x duty - 1
    float squareScale_;  // brings the shifted square back into -1..1
    float phase_ = 0;
    uint32_t noise_;
    int lastHalf_ = -1;
    float held_ = 0;
};

// Two one-pole low-pass stages in a row (12 dB per octave). Their response never overshoots, so the
// output never leaves the input's range. A cut-off of 0 passes the signal through.
class LowPass {
public:
    LowPass(float cutoffHz, float sampleRate)
        : alpha_(cutoffHz > 0 ? 1.0f - std::exp(-6.28318530717958647692f * cutoffHz / sampleRate) : 1.0f) {}

    float Next(float x) {
        a_ += alpha_ * (x - a_);
        b_ += alpha_ * (a_ - b_);
        return b_;
    }

private:
    float alpha_;
    float a_ = 0;
    float b_ = 0;
};

}  // namespace eng
