#pragma once
// Rendering quality: the engine's configured quality levels, each a named set of what the renderer spends
// (how many particles a burst emits, the resolution art is rasterised at), and the one in force. Also the
// display settings a game fixes at start-up: target frame rate, vertical sync and screen sleep, which
// the application's frame loop and window honour.

#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct QualityLevel {
    std::string name;
    float particleScale = 1.0f;  // share of each burst's particles emitted (0.1 to 1)
    float artScale = 1.0f;       // art is rasterised at this share of its drawn size (0.25 to 1)
};

struct DisplaySettings {
    int targetFrameRate = 60;        // frames per second the loop aims at (15 to 240)
    int vSyncCount = 1;              // 0: no vertical sync; 1: every frame
    bool screenNeverSleeps = false;  // the screen saver stays off while the game runs
};

class QualitySettings {
public:
    // One level, "Default", at full quality.
    QualitySettings();

    // Replaces the configured levels; scales are clamped into their ranges; the current level becomes the
    // first (or "Default" when the list is empty).
    void SetLevels(std::vector<QualityLevel> levels);
    const std::vector<QualityLevel>& Levels() const { return levels_; }
    // The index of the level named `name`, or -1.
    int IndexOf(std::string_view name) const;
    // Switches to level `index`; false (nothing changes) for an index out of range.
    bool SetLevel(int index);
    const QualityLevel& Current() const { return levels_[current_]; }
    int CurrentIndex() const { return current_; }

    // Particles a burst of `count` emits at the current level (at least one when `count` is positive).
    int ParticleCount(int count) const;

private:
    std::vector<QualityLevel> levels_;
    int current_ = 0;
};

}  // namespace eng
