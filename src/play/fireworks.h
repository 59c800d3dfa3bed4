#pragma once
// FireworksManager: the firework sequence. Each time its object is shown, fireworkCounter goes back to 0
// and the entries of fireWorks are shown one after another: each is shown, `wait` seconds of game time
// later hidden, and the next one shown. After the last nothing is shown. Hiding the manager's object
// stops the sequence.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace eng {
class Object;
}

class FireworksManager : public eng::Component {
public:
    // The firework visuals, in order; missing entries are skipped.
    std::vector<eng::Ref<eng::Object>> fireWorks;
    // Index of the entry now shown (fireWorks.size() once the sequence is over).
    int fireworkCounter = 0;
    // Seconds each firework stays shown.
    float wait = 0.7f;

    void OnEnable() override;

private:
    eng::Routine Show();
};
