#pragma once
// AnimationClip: a named, timed set of keyframe tracks and events, played by an Animator.
//
// Every track names its target by a path below the animator's object ("" is the object itself,
// "Image/KliszaAnimowana" a grandchild). Clips are plain data, built with ClipBuilder and shared between
// animators (hold them as std::shared_ptr<const AnimationClip>).

#include <string>
#include <vector>

#include "engine/anim/keyframes.h"

namespace eng {

// A transform channel a float track drives (local values of the target object).
enum class TransformChannel { PositionX, PositionY, Rotation, ScaleX, ScaleY };

// Keys of one transform channel of the object at `path`.
struct FloatTrack {
    std::string path;
    TransformChannel channel = TransformChannel::PositionX;
    std::vector<FloatKey> keys;  // sorted by time
};

// Colour of the target's colour component (a SpriteRenderer, a TextRenderer or a ColorTarget); with
// alphaOnly the keys' alpha replaces the target's alpha and its red, green and blue are kept.
struct ColorTrack {
    std::string path;
    bool alphaOnly = false;
    std::vector<ColorKey> keys;  // sorted by time
};

// Art name of the target's sprite component (a SpriteRenderer or a SpriteTarget).
struct SpriteTrack {
    std::string path;
    std::vector<SpriteKey> keys;  // sorted by time
};

// Active flag of the target object.
struct ActiveTrack {
    std::string path;
    std::vector<ActiveKey> keys;  // sorted by time
};

// A named moment of the clip, delivered once each time the playhead passes it.
struct ClipEvent {
    float time = 0;
    std::string name;
};

// A clip: its tracks play together from time 0 to `length`; events are delivered by the Animator.
struct AnimationClip {
    std::string name;
    float length = 0;   // seconds; a clip of length 0 is a single pose
    bool loop = false;  // a looping clip starts again at its end (needs a length above 0)
    std::vector<FloatTrack> floats;
    std::vector<ColorTrack> colors;
    std::vector<SpriteTrack> sprites;
    std::vector<ActiveTrack> actives;
    std::vector<ClipEvent> events;  // sorted by time, every time within [0, length]

    // The clip time shown `elapsed` seconds after the clip started: wrapped into [0, length) when
    // looping, clamped to [0, length] otherwise.
    float LocalTime(double elapsed) const;
};

}  // namespace eng
