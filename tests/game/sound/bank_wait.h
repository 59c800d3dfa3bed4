#pragma once
// Runs frames, with real time passing between them, until the sound bank's workers have made its
// clips and the bank has registered them. The test clock is manual, so waiting in game time alone
// would not give the workers any time.

#include <chrono>
#include <thread>

#include "sound/sound_base.h"
#include "support/engine_fixture.h"

inline bool RunUntilClipsReady(eng::test::EngineHarness& harness, const SoundBase& bank) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!bank.ClipsReady() && std::chrono::steady_clock::now() < give_up) {
        harness.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return bank.ClipsReady();
}
