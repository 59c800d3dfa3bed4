#pragma once
// Helpers shared by the animator tests: an engine fixture that steps exact binary fractions of a second,
// and a recorder of clip events.

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/clip_builder.h"
#include "engine_fixture.h"

namespace eng::test {

class AnimTest : public EngineTest {
protected:
    // Frames of exactly 1/8 s, so playheads land on keys and events without rounding.
    static constexpr double kStep = 0.125;
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine().Frame(kStep);
    }
    Animator* MakeAnimator(const std::string& name = "anim") {
        return engine().CreateObject(name)->Add<Animator>();
    }
};

// Records every clip event of an animator, in order.
struct EventRecord {
    std::vector<std::string> names;
    void Listen(Animator& a) {
        a.clipEvent.Add([this](const std::string& n) { names.push_back(n); });
    }
    int Count(const std::string& n) const {
        int k = 0;
        for (const auto& s : names) k += s == n;
        return k;
    }
};

}  // namespace eng::test
