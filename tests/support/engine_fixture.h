#pragma once
// The engine test harness: an engine with the manual clock (60 frames per game second), a fixed seed,
// no window or audio, a store in a temporary data folder and the log captured.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/core/engine.h"

namespace eng::test {

// A unique temporary folder, removed when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Options of a test engine.
struct EngineOptions {
    uint64_t seed = 42;
    DateTime start = DateTime(2026, 6, 15, 12, 0, 0, 0, DateTimeKind::Local);
    bool persistentStore = true;  // a store file in the temporary data folder (false: in memory)
};

// Makes a fresh engine per test. Derive a fixture from it, or use it as a member.
class EngineHarness {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit EngineHarness(EngineOptions options = {});
    ~EngineHarness();

    Engine& engine() { return *engine_; }
    const std::string& DataDir() const { return dir_.Path(); }
    LogCapture& log() { return log_; }

    // Runs `n` frames of kFrame seconds.
    void Frames(int n);
    // Runs frames until `seconds` of game time have passed (at least one frame).
    void Advance(double seconds);
    // Runs frames until `cond` holds or `maxSeconds` pass; returns whether it held.
    bool RunUntil(const std::function<bool()>& cond, double maxSeconds = 10.0);
    // Destroys the engine and makes a new one on the same data folder (the store is reopened).
    void Restart();

private:
    EngineOptions options_;
    TempDir dir_;
    LogCapture log_;
    std::unique_ptr<Engine> engine_;
};

class EngineTest : public ::testing::Test, public EngineHarness {};

}  // namespace eng::test
