#pragma once
// The map of a returning player on the game's own engine (manual clock, fixed seed, no window), with the
// bonus windows built as the scene builds them; the ad network can be set to have every video ready and
// watched to the end.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/headless_game_options.h"
#include "platform/minigames/prize_wheel.h"
#include "platform/minigames/treasure_hunt.h"
#include "progress/init_script.h"
#include "progress/map/map_progress_manager.h"
#include "rewards/bonus/last_prize.h"
#include "rewards/chest/treasure_manager.h"
#include "rewards/wheel/fortune_wheel_manager.h"
#include "scenes/game_app.h"
#include "services/ads/main_thread_queue.h"
#include "support/engine_fixture.h"

namespace bonus_test {

inline constexpr double kFrame = 1.0 / 60.0;

class BonusTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitScript::ResetState();
        LastPrize::Clear();
    }

    // The game's engine on this test's data folder; `videos`: every rewarded video ready and watched.
    eng::Engine& Start(bool videos = false) {
        engine_.reset();
        pomelia::AppOptions o = test::HeadlessGameOptions(dir_.Path());
        if (videos) {
            o.configFile = dir_.Path() + "/videos.json";
            std::ofstream(o.configFile) << R"({"adsReady": true, "adResult": "finished", "adsFillRate": 1})";
        }
        engine_ = pomelia::CreateGameEngine(o);
        return *engine_;
    }
    eng::Engine& engine() { return *engine_; }
    eng::Store& store() { return engine_->store(); }

    // Stores one star for each of levels 1 … n (level n + 1 opens).
    void WinLevels(int n) {
        for (int i = 1; i <= n; ++i) store().SetInt(StoreMapProgressManager::GetLevelKey(i), 1);
        store().Save();
    }
    void OpenMap() {
        ASSERT_TRUE(engine().LoadScene("map"));
        Frames(2);
        wheel = engine().FindComponent<FortuneWheelManager>();
        chest = engine().FindComponent<TreasureManager>();
        ASSERT_TRUE(wheel && chest);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(kFrame);
    }
    void Seconds(double s) { Frames(static_cast<int>(std::ceil(s / kFrame))); }
    // Moves the wall clock on without running game time.
    void Jump(eng::TimeSpan span) {
        engine().clock().Jump(span);
        Frames(1);
    }
    // Moves the wall clock so that `left` (and half a second, which the frame's own time takes a little
    // of) remains until `expiry`, and runs a frame.
    void LeaveUntil(eng::DateTime expiry, eng::TimeSpan left) {
        Jump((expiry - engine().clock().UtcNow()) - left - eng::TimeSpan::FromSeconds(0.5));
    }
    // Frames until `cond` holds, waiting for the ad network's thread in real time too (at most 5 s).
    template <typename F>
    bool FramesUntil(F cond) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!cond()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    plat::PrizeWheel& Wheel() { return *static_cast<plat::PrizeWheel*>(wheel->controller.Get()); }
    plat::TreasureHunt& Hunt() { return *static_cast<plat::TreasureHunt*>(chest->controller.Get()); }
    // Makes only the wheel's slot `slot` winnable.
    void OnlySlot(int slot) {
        for (size_t i = 0; i < Wheel().prizes.size(); ++i)
            Wheel().prizes[i].probability = static_cast<int>(i) == slot ? 1.0f : 0.0f;
    }
    // The wheel's slot whose picture is `art` (first one).
    int SlotWith(const std::string& art) {
        for (size_t i = 0; i < Wheel().prizes.size(); ++i)
            if (Wheel().prizes[i].picture == art) return static_cast<int>(i);
        return -1;
    }
    bool SpinEnded() {
        return FramesUntil([this] { return !Wheel().Spinning(); });
    }
    std::string TimerText() { return wheel->wheelTimer.Get()->text; }
    eng::DateTime StoredExpiry(const char* key) {
        return eng::DateTime::FromBinary(std::stoll(store().GetString(key)));
    }

    eng::test::TempDir dir_;
    std::unique_ptr<eng::Engine> engine_;
    FortuneWheelManager* wheel = nullptr;
    TreasureManager* chest = nullptr;
};

}  // namespace bonus_test
