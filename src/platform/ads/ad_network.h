#pragma once
// The local ad network: placements "video" (skippable) and "rewardedVideo" (pays when watched to the
// end). Initialised once with the game identifier; each placement loads an advert after a delay and is
// filled with the configured probability; Show plays the advert through the player (the full-screen
// overlay) and reports Failed, Skipped or Finished from the network's own thread, as real ad services
// do: callers hand results to their frame loop themselves. Main thread, except where noted.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "platform/ads/result_dispatcher.h"
#include "platform/config/platform_config.h"

namespace plat {

inline constexpr char kVideoPlacement[] = "video";
inline constexpr char kRewardedPlacement[] = "rewardedVideo";

// Plays an advert for `placement` and calls `ended` once, on the main thread, with how it ended;
// returns false (and never calls `ended`) when it cannot play now.
using AdPlayer = std::function<bool(const std::string& placement, std::function<void(AdResult)> ended)>;

struct AdNetworkOptions {
    double fillRate = 1.0;                 // 0..1: share of loads that find an advert
    double loadDelay = 2.0;                // real seconds a load takes
    std::optional<bool> forcedReady;       // every placement ready (true) or never (false)
    std::optional<AdResult> forcedResult;  // every advert ends at once with this result
    uint64_t seed = 1;                     // the fill draws
    std::function<double()> realNow;       // real seconds; required
};

// The options a configuration gives (fill rate, load delay, forced readiness and result).
AdNetworkOptions AdOptionsFrom(const PlatformConfig& config, std::function<double()> realNow, uint64_t seed);

class AdNetwork {
public:
    explicit AdNetwork(AdNetworkOptions options);

    // Starts the network with a game identifier of seven decimal digits; a bad identifier is logged and
    // leaves the network uninitialised. A second call is skipped. `testMode` marks adverts as tests.
    bool Initialize(const std::string& gameId, bool testMode);
    bool IsInitialized() const { return initialized_; }
    bool IsTestMode() const { return testMode_; }
    // Adverts play on every desktop.
    bool IsSupported() const { return true; }

    // The overlay that plays adverts; without one every Show fails.
    void SetPlayer(AdPlayer player) { player_ = std::move(player); }

    // Finishes loads whose delay has passed. Call once a frame.
    void Update();
    // True when `placement` is a known placement with a loaded advert.
    bool IsReady(const std::string& placement) const;
    // True while an advert is on screen.
    bool Showing() const { return showing_; }

    // Plays the advert of `placement`. `onResult` (may be empty) is called once, on the network's thread,
    // with the result: Failed when the network is not initialised, the placement is unknown or not
    // ready, or the player cannot play. The placement then loads its next advert.
    void Show(const std::string& placement, std::function<void(AdResult)> onResult);
    // Blocks until every result reported so far has been delivered on the network's thread (the headless
    // tool, so a script's frames never run ahead of an advert's result). Never waits for an advert still
    // on screen: its result is reported only when it ends.
    void WaitForResults() { dispatcher_->Drain(); }

private:
    struct Slot {
        double readyAt = 0;  // when the load in progress ends
        bool filled = false;
    };
    void StartLoad(Slot& slot);
    void Deliver(std::function<void(AdResult)> onResult, AdResult result);

    AdNetworkOptions options_;
    bool initialized_ = false;
    bool testMode_ = false;
    bool showing_ = false;
    std::map<std::string, Slot> slots_;
    std::mt19937_64 rng_;
    AdPlayer player_;
    std::shared_ptr<ResultDispatcher> dispatcher_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // lets a late ended callback see we are gone
};

}  // namespace plat
