// A process killed with SIGKILL in the middle of a purchase: after a restart every paid purchase is
// delivered exactly once. The child buys through the real local store on a real store file; the parent
// kills it either right after the payment was saved (before delivery), or at a random moment of a run
// of purchases, then reopens the file as the next start does and counts the goods.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/store/store.h"
#include "purchase_test_support.h"
#include "support/engine_fixture.h"

namespace plat {
namespace {

using test::CreditingListener;

constexpr int kRepeats = 20;

// Runs in the child: buys gems_500 `count` times (confirmed at once); after the payment of purchase
// `stopAt` (from 1) it tells the parent through `ready` and waits to be killed. Never returns.
[[noreturn]] void BuyInChild(const std::string& file, int count, int stopAt, int ready) {
    auto store = eng::Store::Open(file);
    LocalPurchaseService service(*store, test::TwoProducts());
    CreditingListener listener(*store);
    service.SetSheet([](const Product&, std::function<void(PurchaseSheetAnswer)> answered) {
        answered(PurchaseSheetAnswer::Confirm);
        return true;
    });
    int paid = 0;
    service.SetAfterPaid([&](int) {
        if (++paid != stopAt) return;
        const char byte = 1;
        (void)!write(ready, &byte, 1);
        for (;;) pause();
    });
    service.SetListener(&listener);
    service.Initialize();
    for (int i = 0; i < count; ++i) service.Purchase("gems_500");
    const char byte = 2;
    (void)!write(ready, &byte, 1);
    for (;;) pause();
}

struct AfterRestart {
    int gems = 0;
    int boosts = 0;
    int paid = 0;       // entries still paid after the restart (must be 0)
    int delivered = 0;  // entries delivered
    int bought = 0;     // purchases paid for in all (the ledger keeps only its newest entries)
};

// The next start: the store reopened, the store initialised, a listener set.
AfterRestart Restart(const std::string& file) {
    auto store = eng::Store::Open(file);
    LocalPurchaseService service(*store, test::TwoProducts());
    CreditingListener listener(*store);
    service.Initialize();
    service.SetListener(&listener);
    AfterRestart out;
    for (const LedgerEntry& e : service.Ledger().Entries()) {
        out.paid += e.state == LedgerState::Paid;
        out.delivered += e.state == LedgerState::Delivered;
    }
    out.bought = store->GetInt(PurchaseLedger::kNextKey, 1) - 1;
    out.gems = store->GetInt("gems");
    out.boosts = store->GetInt("colorBallBoost");
    service.SetListener(nullptr);
    return out;
}

// Forks a child running BuyInChild; kills it with SIGKILL once it reports (or after `killAfter` when
// set, whatever it is doing). Returns false when the child could not be run.
bool RunAndKill(const std::string& file, int count, int stopAt, std::chrono::microseconds killAfter) {
    int pipes[2];
    if (pipe(pipes) != 0) return false;
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(pipes[0]);
        BuyInChild(file, count, stopAt, pipes[1]);
    }
    close(pipes[1]);
    if (killAfter.count() > 0) {
        std::this_thread::sleep_for(killAfter);
    } else {
        char byte = 0;
        (void)!read(pipes[0], &byte, 1);
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipes[0]);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(PurchaseKill, KilledBetweenPaymentAndDeliveryIsDeliveredOnceAtNextStart) {
    for (int run = 0; run < kRepeats; ++run) {
        eng::test::TempDir dir;
        const std::string file = dir.Path() + "/prefs.db";
        // Purchases before the one interrupted are delivered in the child; the last one is only paid.
        const int stopAt = 1 + run % 3;
        ASSERT_TRUE(RunAndKill(file, stopAt, stopAt, {})) << "run " << run;
        {
            auto peek = eng::Store::Open(file);
            PurchaseLedger ledger(*peek);
            ASSERT_EQ(ledger.Undelivered().size(), 1u)
                << "run " << run << ": the kill came after the payment";
        }
        AfterRestart first = Restart(file);
        EXPECT_EQ(first.paid, 0) << "run " << run;
        EXPECT_EQ(first.delivered, stopAt) << "run " << run;
        EXPECT_EQ(first.gems, 500 * stopAt) << "run " << run;
        EXPECT_EQ(first.boosts, 3 * stopAt) << "run " << run;
        AfterRestart second = Restart(file);
        EXPECT_EQ(second.gems, first.gems) << "run " << run << ": a second start delivers nothing again";
        EXPECT_EQ(second.boosts, first.boosts) << "run " << run;
    }
}

TEST(PurchaseKill, KilledAtAnyMomentOfARunOfPurchasesDeliversEveryPaymentOnce) {
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> micros(200, 30000);
    for (int run = 0; run < kRepeats; ++run) {
        eng::test::TempDir dir;
        const std::string file = dir.Path() + "/prefs.db";
        ASSERT_TRUE(RunAndKill(file, 100000, 0, std::chrono::microseconds(micros(rng)))) << "run " << run;
        AfterRestart after = Restart(file);
        RecordProperty("bought" + std::to_string(run), after.bought);
        EXPECT_EQ(after.paid, 0) << "run " << run;
        EXPECT_EQ(after.gems, 500 * after.bought) << "run " << run;
        EXPECT_EQ(after.boosts, 3 * after.bought) << "run " << run;
    }
}

}  // namespace
}  // namespace plat
