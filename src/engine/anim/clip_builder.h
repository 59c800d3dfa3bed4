#pragma once
// ClipBuilder: writes an AnimationClip in code, one key at a time.
//
//   auto open = ClipBuilder("open").Length(0.5f)
//                   .Scale(0, {0, 0}).Scale(0.5f, {1, 1}, Interp::Smooth)
//                   .Path("Image/KliszaAnimowana").Alpha(0, 0).Alpha(0.5f, 1)
//                   .Event(0.5f, "opening animation ended")
//                   .Share();
//
// Keys may be given in any order; Build sorts them. A builder may be built more than once.

#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"

namespace eng {

class ClipBuilder {
public:
    // Starts a clip called `name`: not looping, its length worked out from its keys unless set.
    explicit ClipBuilder(std::string name);

    // Renames the clip.
    ClipBuilder& Name(std::string name);
    // Clip length in seconds. Without it the length is the time of the latest key or event.
    ClipBuilder& Length(float seconds);
    ClipBuilder& Loop(bool on = true);
    // Keys added after this call animate the object at `path` below the animator's object ("" = itself).
    ClipBuilder& Path(std::string path);

    // ---- transform keys (local values; metres, degrees) ----
    ClipBuilder& PositionX(float time, float x, Interp interp = Interp::Linear);
    ClipBuilder& PositionY(float time, float y, Interp interp = Interp::Linear);
    ClipBuilder& Position(float time, Vec2 p, Interp interp = Interp::Linear);
    ClipBuilder& Rotation(float time, float degrees, Interp interp = Interp::Linear);
    ClipBuilder& ScaleX(float time, float x, Interp interp = Interp::Linear);
    ClipBuilder& ScaleY(float time, float y, Interp interp = Interp::Linear);
    ClipBuilder& Scale(float time, Vec2 s, Interp interp = Interp::Linear);
    ClipBuilder& Scale(float time, float uniform, Interp interp = Interp::Linear);

    // ---- colour, sprite and active keys ----
    // The whole colour (RGBA) of the target's colour component.
    ClipBuilder& Tint(float time, Color c, Interp interp = Interp::Linear);
    // Only the alpha of the target's colour; its red, green and blue stay as they are.
    ClipBuilder& Alpha(float time, float alpha, Interp interp = Interp::Linear);
    // The target's sprite shows `art` from `time` on.
    ClipBuilder& Sprite(float time, std::string art);
    // The target object is shown (true) or hidden (false) from `time` on.
    ClipBuilder& Active(float time, bool active);

    // ---- events ----
    // An event delivered when the playhead passes `time`.
    ClipBuilder& Event(float time, std::string name);
    // An event at the end of the clip, whatever its final length.
    ClipBuilder& EndEvent(std::string name);

    // The finished clip. Negative times and events past the end are logged as errors and clamped.
    AnimationClip Build() const;
    // Build() in a shared clip, ready for Animator::AddState.
    std::shared_ptr<const AnimationClip> Share() const;

private:
    ClipBuilder& AddFloat(TransformChannel channel, float time, float value, Interp interp);
    ClipBuilder& AddColor(bool alphaOnly, float time, Color c, Interp interp);

    AnimationClip clip_;
    std::string path_;
    bool lengthSet_ = false;
    std::vector<std::string> endEvents_;
};

}  // namespace eng
