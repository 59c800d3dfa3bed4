/*
 * Runs an Engine on a manual clock in fixed frames, so game time moves only when a test asks for
 * it. The constructor and Restart() both build their settings through MakeConfig from the same
 * options and folder, which lets a restarted engine find the earlier store. The folder is declared
 * before the engine and so outlives it.
 */
#include "engine_fixture.h"

#include <unistd.h>

#include <atomic>

namespace eng::test {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running side by side, and the counter separates
    // folders within one. A folder left by an earlier process with the same id is cleared first.
    auto p = std::filesystem::temp_directory_path() /
             ("pomelia-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    path_ = p.string();
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

static EngineConfig MakeConfig(const EngineOptions& o, const std::string& dir) {
    EngineConfig c;
    c.manualClock = true;
    c.manualStart = o.start;
    c.seed = o.seed;
    c.dataDir = o.persistentStore ? dir : "";
    return c;
}

EngineHarness::EngineHarness(EngineOptions options) : options_(options) {
    engine_ = std::make_unique<Engine>(MakeConfig(options_, dir_.Path()));
}

EngineHarness::~EngineHarness() = default;

void EngineHarness::Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(kFrame);
}

void EngineHarness::Advance(double seconds) {
    // The small margin absorbs rounding: for 0.5 seconds, 30 frames may sum to just under the end,
    // and without it a 31st would run.
    double end = engine_->clock().Time() + seconds - 1e-9;
    do {
        engine_->Frame(kFrame);
    } while (engine_->clock().Time() < end);
}

bool EngineHarness::RunUntil(const std::function<bool()>& cond, double maxSeconds) {
    double end = engine_->clock().Time() + maxSeconds;
    // The condition is tested before the first frame and again after the last, so one that already
    // holds runs no frame.
    while (!cond()) {
        if (engine_->clock().Time() >= end) return false;
        engine_->Frame(kFrame);
    }
    return true;
}

void EngineHarness::Restart() {
    // The old engine must be gone before the new one opens the same store; assigning alone would
    // build the new one first.
    engine_.reset();
    engine_ = std::make_unique<Engine>(MakeConfig(options_, dir_.Path()));
}

}  // namespace eng::test
