/*
 * Collects keys and events into a private clip and turns them into finished AnimationClips. Each
 * key call finds or creates the track for the current path and appends to it, so keys sit in call
 * order and unchecked until Build. Build works on a copy: it settles the length first, then clamps
 * times into it, adds the end events and sorts. That order matters, since clamping and end events
 * both need the final length, and clamping can change times.
 */
#include "engine/anim/clip_builder.h"

#include <algorithm>

#include "engine/base/log.h"

namespace eng {

namespace {

// Keeps one track per path, so returning to an earlier path continues its track. The reference
// holds only until the next track is added to the same vector; callers append their key at once.
template <typename Track>
Track& TrackFor(std::vector<Track>& tracks, const std::string& path) {
    for (auto& t : tracks)
        if (t.path == path) return t;
    tracks.push_back(Track{});
    tracks.back().path = path;
    return tracks.back();
}

// Stable, so items with equal times keep the order in which they were added. Sampling bisects the
// keys and event delivery stops at the first event that is too late, so both rely on this sort.
template <typename Key>
void SortKeys(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Clamps a key or event time into [0, length], logging the fault once per item.
float ClampTime(const std::string& clip, const char* what, float t, float length) {
    // Negated so that NaN, which fails every comparison, also ends up at 0.
    if (!(t >= 0)) {
        Log::Error("Animation clip '{}': {} at time {} is before the start; it is moved to 0.", clip, what,
                   t);
        return 0;
    }
    if (t > length) {
        Log::Error("Animation clip '{}': {} at time {} is past the clip's length {}; it is moved to the end.",
                   clip, what, t, length);
        return length;
    }
    return t;
}

template <typename Track>
float LatestKey(const std::vector<Track>& tracks) {
    // Starting at 0 keeps the result from going negative when all keys are before the start, and
    // gives 0 for no tracks.
    float latest = 0;
    for (const auto& tr : tracks)
        for (const auto& k : tr.keys) latest = std::max(latest, k.time);
    return latest;
}

template <typename Track>
void FinishTracks(std::vector<Track>& tracks, const std::string& clip, float length) {
    for (auto& tr : tracks) {
        for (auto& k : tr.keys) k.time = ClampTime(clip, "a key", k.time, length);
        SortKeys(tr.keys);
    }
}

}  // namespace

ClipBuilder::ClipBuilder(std::string name) {
    clip_.name = std::move(name);
}

ClipBuilder& ClipBuilder::Name(std::string name) {
    clip_.name = std::move(name);
    return *this;
}

ClipBuilder& ClipBuilder::Length(float seconds) {
    if (!(seconds >= 0)) {
        Log::Error("Animation clip '{}': length {} is negative; it is set to 0.", clip_.name, seconds);
        seconds = 0;
    }
    clip_.length = seconds;
    // Set even when the length was refused, so Build then keeps 0 and doesn't derive a length from
    // the keys.
    lengthSet_ = true;
    return *this;
}

ClipBuilder& ClipBuilder::Loop(bool on) {
    clip_.loop = on;
    return *this;
}

// Stays in force until the next call and affects keys only; events carry no path.
ClipBuilder& ClipBuilder::Path(std::string path) {
    path_ = std::move(path);
    return *this;
}

ClipBuilder& ClipBuilder::AddFloat(TransformChannel channel, float time, float value, Interp interp) {
    FloatTrack* track = nullptr;
    for (auto& t : clip_.floats)
        if (t.path == path_ && t.channel == channel) track = &t;
    if (!track) {
        clip_.floats.push_back(FloatTrack{path_, channel, {}});
        track = &clip_.floats.back();
    }
    track->keys.push_back(FloatKey{time, value, interp});
    return *this;
}

ClipBuilder& ClipBuilder::PositionX(float time, float x, Interp interp) {
    return AddFloat(TransformChannel::PositionX, time, x, interp);
}
ClipBuilder& ClipBuilder::PositionY(float time, float y, Interp interp) {
    return AddFloat(TransformChannel::PositionY, time, y, interp);
}
ClipBuilder& ClipBuilder::Position(float time, Vec2 p, Interp interp) {
    return PositionX(time, p.x, interp).PositionY(time, p.y, interp);
}
ClipBuilder& ClipBuilder::Rotation(float time, float degrees, Interp interp) {
    return AddFloat(TransformChannel::Rotation, time, degrees, interp);
}
ClipBuilder& ClipBuilder::ScaleX(float time, float x, Interp interp) {
    return AddFloat(TransformChannel::ScaleX, time, x, interp);
}
ClipBuilder& ClipBuilder::ScaleY(float time, float y, Interp interp) {
    return AddFloat(TransformChannel::ScaleY, time, y, interp);
}
ClipBuilder& ClipBuilder::Scale(float time, Vec2 s, Interp interp) {
    return ScaleX(time, s.x, interp).ScaleY(time, s.y, interp);
}
ClipBuilder& ClipBuilder::Scale(float time, float uniform, Interp interp) {
    return Scale(time, Vec2{uniform, uniform}, interp);
}

// Tint and Alpha keys on one path go to separate tracks, told apart by alphaOnly.
ClipBuilder& ClipBuilder::AddColor(bool alphaOnly, float time, Color c, Interp interp) {
    ColorTrack* track = nullptr;
    for (auto& t : clip_.colors)
        if (t.path == path_ && t.alphaOnly == alphaOnly) track = &t;
    if (!track) {
        clip_.colors.push_back(ColorTrack{path_, alphaOnly, {}});
        track = &clip_.colors.back();
    }
    track->keys.push_back(ColorKey{time, c, interp});
    return *this;
}

ClipBuilder& ClipBuilder::Tint(float time, Color c, Interp interp) {
    return AddColor(false, time, c, interp);
}

ClipBuilder& ClipBuilder::Alpha(float time, float alpha, Interp interp) {
    return AddColor(true, time, Color{1, 1, 1, alpha}, interp);
}

ClipBuilder& ClipBuilder::Sprite(float time, std::string art) {
    TrackFor(clip_.sprites, path_).keys.push_back(SpriteKey{time, std::move(art)});
    return *this;
}

ClipBuilder& ClipBuilder::Active(float time, bool active) {
    TrackFor(clip_.actives, path_).keys.push_back(ActiveKey{time, active});
    return *this;
}

ClipBuilder& ClipBuilder::Event(float time, std::string name) {
    clip_.events.push_back(ClipEvent{time, std::move(name)});
    return *this;
}

// Only the name is kept, because Length or later keys may still move the end.
ClipBuilder& ClipBuilder::EndEvent(std::string name) {
    endEvents_.push_back(std::move(name));
    return *this;
}

AnimationClip ClipBuilder::Build() const {
    AnimationClip c = clip_;
    if (!lengthSet_) {
        float latest =
            std::max({LatestKey(c.floats), LatestKey(c.colors), LatestKey(c.sprites), LatestKey(c.actives)});
        for (const auto& e : c.events) latest = std::max(latest, e.time);
        c.length = latest;
    }
    // Checked once the length is final: Loop() with keys only at time 0 derives length 0, and the
    // animator divides by the length of a looping clip.
    if (c.loop && c.length <= 0) {
        Log::Error("Animation clip '{}': a looping clip needs a length above 0; it plays once instead.",
                   c.name);
        c.loop = false;
    }
    FinishTracks(c.floats, c.name, c.length);
    FinishTracks(c.colors, c.name, c.length);
    FinishTracks(c.sprites, c.name, c.length);
    FinishTracks(c.actives, c.name, c.length);
    for (auto& e : c.events) e.time = ClampTime(c.name, "an event", e.time, c.length);
    // Appended last, so the stable sort leaves them behind other events at the end: with length
    // 0.5, an event at 0.7 is moved to 0.5 and still comes before them.
    for (const auto& name : endEvents_) c.events.push_back(ClipEvent{c.length, name});
    SortKeys(c.events);
    return c;
}

// Each call builds a separate clip, so later changes to the builder don't reach clips already
// shared.
std::shared_ptr<const AnimationClip> ClipBuilder::Share() const {
    return std::make_shared<const AnimationClip>(Build());
}

}  // namespace eng
