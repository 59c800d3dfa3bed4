/*
 * Simulates an advert service: loads finish by clock and chance, and a shown advert reports its
 * result through a dispatcher. Initialize opens the two placement slots, Update fills them as
 * their delays pass, and Show spends a ready slot, starts its next load and hands the advert to
 * the player. While one is playing, no placement is ready.
 */
#include "platform/ads/ad_network.h"

#include "engine/base/log.h"

namespace plat {
namespace {

bool IsGameId(const std::string& s) {
    if (s.size() != 7) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

AdNetworkOptions AdOptionsFrom(const PlatformConfig& config, std::function<double()> realNow, uint64_t seed) {
    AdNetworkOptions o;
    o.fillRate = config.adsFillRate;
    o.loadDelay = config.adsLoadDelay;
    o.forcedReady = config.adsReady;
    o.forcedResult = config.adResult;
    o.seed = seed;
    o.realNow = std::move(realNow);
    return o;
}

AdNetwork::AdNetwork(AdNetworkOptions options)
    : options_(std::move(options)), rng_(options_.seed), dispatcher_(std::make_shared<ResultDispatcher>()) {
    if (!options_.realNow) options_.realNow = [] { return 0.0; };
}

bool AdNetwork::Initialize(const std::string& gameId, bool testMode) {
    if (initialized_) return true;
    if (!IsGameId(gameId)) {
        eng::Log::Error("Ads: the game identifier must be seven decimal digits");
        return false;
    }
    initialized_ = true;
    testMode_ = testMode;
    // The slots are created here, and IsReady takes a name with no slot for an unknown placement.
    for (const char* p : {kVideoPlacement, kRewardedPlacement}) StartLoad(slots_[p]);
    return true;
}

void AdNetwork::StartLoad(Slot& slot) {
    slot.filled = false;
    slot.readyAt = options_.realNow() + options_.loadDelay;
}

void AdNetwork::Update() {
    if (!initialized_) return;
    double now = options_.realNow();
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    for (auto& [name, slot] : slots_) {
        if (slot.filled || now < slot.readyAt) continue;
        // The draw is in [0, 1), so a rate of 1 fills each time and 0 never does. With a delay of
        // 2, a miss at time 10 is retried at 12.
        if (draw(rng_) < options_.fillRate)
            slot.filled = true;
        else
            slot.readyAt = now + options_.loadDelay;  // no fill: try again after another load
    }
}

bool AdNetwork::IsReady(const std::string& placement) const {
    if (!initialized_ || showing_) return false;
    auto it = slots_.find(placement);
    if (it == slots_.end()) return false;
    // Forced readiness replaces the load state only; the checks above still apply.
    if (options_.forcedReady) return *options_.forcedReady;
    return it->second.filled;
}

void AdNetwork::Deliver(std::function<void(AdResult)> onResult, AdResult result) {
    if (!onResult) return;
    dispatcher_->Post([fn = std::move(onResult), result] { fn(result); });
}

void AdNetwork::Show(const std::string& placement, std::function<void(AdResult)> onResult) {
    if (!IsReady(placement)) {
        Deliver(std::move(onResult), AdResult::Failed);
        return;
    }
    Slot& slot = slots_[placement];
    StartLoad(slot);
    if (options_.forcedResult) {
        Deliver(std::move(onResult), *options_.forcedResult);
        return;
    }
    if (!player_) {
        Deliver(std::move(onResult), AdResult::Failed);
        return;
    }
    // Set before the player starts, so that an ended callback arriving during the call is not
    // overwritten.
    showing_ = true;
    // The dispatcher is shared with the ended callback so a result can still be delivered if the
    // network is gone by then.
    std::weak_ptr<ResultDispatcher> dispatcher = dispatcher_;
    auto fn = std::make_shared<std::function<void(AdResult)>>(std::move(onResult));
    std::weak_ptr<int> life = life_;
    bool playing = player_(placement, [this, life, dispatcher, fn](AdResult result) {
        // life_ goes with the network; once it has expired, this must not be touched.
        if (!life.expired()) showing_ = false;
        if (auto d = dispatcher.lock(); d && *fn) d->Post([fn, result] { (*fn)(result); });
    });
    if (!playing) {
        showing_ = false;
        // A player that returns false does not call ended, so the callback can be moved out here
        // without a second result needing it.
        Deliver(std::move(*fn), AdResult::Failed);
    }
}

}  // namespace plat
