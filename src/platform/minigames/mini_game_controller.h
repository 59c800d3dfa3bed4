#pragma once
// MiniGameController: the rules every mini-game widget shares (the prize wheel, the treasure hunt). It
// knows no game rule: prizes are slots with a picture, a label, a probability and a handler the game
// binds. A round is played with a free round while any is left, else for spin currency: the first paid
// round costs `_InitialRoundCost`, each later one `_ExtraCostPerRound` more. A player who can pay for
// neither gets the should-buy event once (then `isRewarded` is set until the game clears it). A started
// round draws its prize from the engine's seeded random; the widget's animation lands on it, then the
// slot's handler runs and the round's end is reported. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace plat {

// One prize slot: what it shows, how likely it is, and what it pays (bound by the game).
struct PrizeSlot {
    std::string picture;    // art name of the prize
    std::string label;      // short text shown with it ("x5"); may be empty
    float probability = 1;  // relative weight; finite and zero or more
    std::function<void()> handler;
};

// The end report of a round.
struct RoundReport {
    int slot = -1;         // the slot paid
    std::string picture;   // its picture
    bool paid = false;     // paid with currency (false: a free round)
    int roundsPlayed = 0;  // rounds ended in this game, this one included
};

class MiniGameController : public eng::Component {
public:
    // ---- scene data ----
    std::vector<PrizeSlot> prizes;
    // Free rounds a new game starts with.
    int initialFreeRounds = 1;
    int _InitialRoundCost = 1;
    int _ExtraCostPerRound = 0;
    // When set, enabling the widget (opening its window) starts a new game.
    bool startOnOpen = false;

    // ---- the contract ----
    // Free rounds left (the game reads and writes it).
    int mNumFreeRounds = 1;
    // True once the should-buy event has been raised; the game clears it to arm the offer again.
    bool isRewarded = false;
    // Raised when a round was asked for that the player cannot pay (once while isRewarded is clear).
    eng::Event<> onShouldBuy;
    // Raised when a round has started, with the slot drawn (before the animation).
    eng::Event<int> onRoundStarted;
    // Raised when a round has ended, after the slot's handler ran.
    eng::Event<const RoundReport&> onRoundEnded;

    // Adds `amount` (at least 1) to the spin currency; it starts at 0 and is never stored.
    void AddCurrency(int amount);
    int Currency() const { return currency_; }
    // The price of the next paid round.
    int NextRoundCost() const;
    int PaidRounds() const { return paidRounds_; }
    // Starts a round if the player may play one (see the header); false when none started. A round
    // already running blocks another.
    bool ValidateRound();
    // Free rounds back to initialFreeRounds, paid rounds to 0; the widget resets its look (OnNewGame).
    void NewGame();
    bool RoundRunning() const { return running_ >= 0; }
    // The slot of the running round, or of the last one ended (-1 before any).
    int DrawnSlot() const { return drawn_; }

    void OnEnable() override;

protected:
    // The widget's animation of a started round towards `slot`; it calls FinishRound when it has landed.
    virtual void PlayRound(int slot) = 0;
    // The widget's look for a new game.
    virtual void OnNewGame() {}
    // Pays the running round's slot and reports the end. Does nothing when no round runs.
    void FinishRound();

private:
    int currency_ = 0;
    int paidRounds_ = 0;
    int roundsPlayed_ = 0;
    int running_ = -1;
    int drawn_ = -1;
    bool runningPaid_ = false;
};

}  // namespace plat
