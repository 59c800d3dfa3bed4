#include "engine/input/input.h"

#include <algorithm>

namespace eng {

void Input::PushPointerDown(Vec2 s) {
    queue_.push_back({Kind::Down, s, Key::Escape});
}
void Input::PushPointerMove(Vec2 s) {
    queue_.push_back({Kind::Move, s, Key::Escape});
}
void Input::PushPointerUp(Vec2 s) {
    queue_.push_back({Kind::Up, s, Key::Escape});
}
void Input::PushKeyDown(Key k) {
    queue_.push_back({Kind::Key, {}, k});
}

void Input::SetScreenSize(int width, int height) {
    screenW_ = std::max(1, width);
    screenH_ = std::max(1, height);
}

bool Input::KeyDown(Key key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

void Input::PlatformEvents(Engine&) {
    down_ = up_ = false;
    keys_.clear();
    // The touch of the previous frame moves on: an ended touch disappears, a new one becomes stationary.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) t.phase = TouchPhase::Stationary;

    // A press and release inside one frame must still show as a press this frame and a release the next,
    // so events after a release wait for the following frame.
    size_t used = 0;
    for (; used < queue_.size(); ++used) {
        const Raw& r = queue_[used];
        if (r.kind == Kind::Key) {
            keys_.push_back(r.key);
            continue;
        }
        if (r.kind == Kind::Down) {
            if (down_ || up_) break;
            down_ = held_ = true;
            pos_ = r.pos;
            touches_.clear();
            touches_.push_back({0, r.pos, TouchPhase::Began});
        } else if (r.kind == Kind::Move) {
            pos_ = r.pos;
            if (held_ && !touches_.empty() && touches_[0].phase != TouchPhase::Began) {
                touches_[0].position = r.pos;
                touches_[0].phase = TouchPhase::Moved;
            } else if (held_ && !touches_.empty()) {
                touches_[0].position = r.pos;
            }
        } else {  // Up
            if (up_ || (down_ && !held_)) break;
            if (down_) {
                // Pressed this very frame: let the release come next frame so both are seen.
                break;
            }
            up_ = true;
            held_ = false;
            pos_ = r.pos;
            if (!touches_.empty()) {
                touches_[0].position = r.pos;
                touches_[0].phase = TouchPhase::Ended;
            }
            ++used;
            break;
        }
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(used));
}

}  // namespace eng
