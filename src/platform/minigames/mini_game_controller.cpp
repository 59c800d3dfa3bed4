/*
 * Plays a round in two halves: ValidateRound draws a slot, charges for it and hands it to
 * PlayRound, and FinishRound later pays that slot and reports. running_ carries the slot between
 * them and blocks a second start. NewGame resets the round counters but leaves the currency alone.
 */
#include "platform/minigames/mini_game_controller.h"

#include <vector>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "platform/minigames/prize_draw.h"

namespace plat {

void MiniGameController::AddCurrency(int amount) {
    if (amount < 1) return;
    currency_ += amount;
}

int MiniGameController::NextRoundCost() const {
    // With an initial cost of 2 and an extra of 3, paid rounds cost 2, 5, then 8.
    return _InitialRoundCost + _ExtraCostPerRound * paidRounds_;
}

bool MiniGameController::ValidateRound() {
    if (RoundRunning()) return false;
    std::vector<float> weights;
    weights.reserve(prizes.size());
    for (const PrizeSlot& p : prizes) weights.push_back(p.probability);
    bool paid = false;
    if (mNumFreeRounds < 1) {
        const int cost = NextRoundCost();
        // A negative price counts as one that cannot be paid, since subtracting it would add
        // currency.
        if (currency_ < cost || cost < 0) {
            if (!isRewarded) {
                isRewarded = true;
                onShouldBuy.Invoke();
            }
            return false;
        }
        paid = true;
    }
    // The draw comes before the charge, so a round with no winnable prize costs nothing.
    const int slot = DrawPrize(weights, engine().random());
    if (slot < 0) {
        eng::Log::Error("Mini-game has no prize that can be won");
        return false;
    }
    if (paid) {
        currency_ -= NextRoundCost();
        ++paidRounds_;
    } else {
        --mNumFreeRounds;
    }
    // Set before the event and PlayRound, so an animation that finishes at once already has a
    // round to end.
    running_ = slot;
    drawn_ = slot;
    runningPaid_ = paid;
    onRoundStarted.Invoke(slot);
    PlayRound(slot);
    return true;
}

void MiniGameController::FinishRound() {
    if (running_ < 0) return;
    const int slot = running_;
    // Cleared before the handler and the event run, so either may start the next round.
    running_ = -1;
    ++roundsPlayed_;
    RoundReport report;
    report.slot = slot;
    report.paid = runningPaid_;
    report.roundsPlayed = roundsPlayed_;
    if (slot < static_cast<int>(prizes.size())) {
        report.picture = prizes[static_cast<size_t>(slot)].picture;
        if (const auto& pay = prizes[static_cast<size_t>(slot)].handler) pay();
    }
    onRoundEnded.Invoke(report);
}

void MiniGameController::NewGame() {
    mNumFreeRounds = initialFreeRounds;
    paidRounds_ = 0;
    roundsPlayed_ = 0;
    OnNewGame();
}

void MiniGameController::OnEnable() {
    // A round still running when the widget is enabled again keeps its counters.
    if (startOnOpen && !RoundRunning()) NewGame();
}

}  // namespace plat
