/*
 * Plays a list of objects one at a time, from a routine restarted on each enable.
 */
#include "play/fireworks.h"

#include "engine/core/object.h"

void FireworksManager::OnEnable() {
    fireworkCounter = 0;
    StartRoutine(Show());
}

eng::Routine FireworksManager::Show() {
    for (; fireworkCounter < static_cast<int>(fireWorks.size()); ++fireworkCounter) {
        eng::Object* firework = fireWorks[static_cast<size_t>(fireworkCounter)].Get();
        if (!firework) continue;
        firework->SetActive(true);
        co_await eng::Seconds(wait);
        // Looked up again because the object may have been destroyed during the wait.
        if (eng::Object* still = fireWorks[static_cast<size_t>(fireworkCounter)].Get())
            still->SetActive(false);
    }
}
