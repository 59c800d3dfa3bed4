#pragma once
// Input: the pointer (mouse or first finger), touches with phases, and the keys the game uses.
// Platform code (the window app, the headless tool, tests) pushes raw events at any time; they become
// visible together in the frame's platform-events phase, so "pressed this frame" holds for one frame.

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/subsystem.h"

namespace eng {

enum class Key { Escape, F1, F2 };  // Escape is the device back key
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{};  // screen pixels, y down
    TouchPhase phase = TouchPhase::Began;
};

class Input : public Subsystem {
public:
    // ---- raw events (any time; applied at the next platform-events phase) ----
    void PushPointerDown(Vec2 screen);
    void PushPointerMove(Vec2 screen);
    void PushPointerUp(Vec2 screen);
    void PushKeyDown(Key key);
    // The size of the screen in pixels (window or off-screen surface).
    void SetScreenSize(int width, int height);

    // ---- state for this frame ----
    bool PointerDown() const { return down_; }  // pressed this frame
    bool PointerHeld() const { return held_; }
    bool PointerUp() const { return up_; }  // released this frame
    Vec2 PointerPosition() const { return pos_; }
    const std::vector<Touch>& Touches() const { return touches_; }
    bool KeyDown(Key key) const;
    int ScreenWidth() const { return screenW_; }
    int ScreenHeight() const { return screenH_; }

    // Whether the pointer is over a widget; answered by the widget layer's hit test (false without one).
    bool PointerOverWidget() const { return overWidget_ && overWidget_(pos_); }
    void SetWidgetHitTest(std::function<bool(Vec2 screen)> test) { overWidget_ = std::move(test); }

    void PlatformEvents(Engine&) override;

private:
    enum class Kind { Down, Move, Up, Key };
    struct Raw {
        Kind kind;
        Vec2 pos;
        Key key;
    };
    std::vector<Raw> queue_;
    bool down_ = false, held_ = false, up_ = false;
    Vec2 pos_{};
    std::vector<Touch> touches_;
    std::vector<Key> keys_;
    int screenW_ = 540, screenH_ = 960;
    std::function<bool(Vec2)> overWidget_;
};

}  // namespace eng
