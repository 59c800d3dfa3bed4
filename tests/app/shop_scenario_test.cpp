// The shop in the headless tool: from a fresh data folder a new player opens the gem shop on the map and
// buys a gem pack; the dump shows the new balance and the ledger entry delivered.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "scenario_folder.h"
#include "sim_process.h"

namespace {

class ShopScenario : public test::ScenarioFolder {
protected:
    ShopScenario() : ScenarioFolder("pomelia-shop-") {}
};

TEST_F(ShopScenario, BuyingAGemPackFromTheMapCreditsTheGemsAndDeliversTheLedgerEntry) {
    const std::string scenarios = POMELIA_SCENARIOS;
    ASSERT_EQ(test::Sim({"run", "--from-start", "--seed", "1", "--data-dir", Path("data"), "--now",
                         "2026-06-15T12:00:00", "--config", scenarios + "/purchase_confirm.json", "--input",
                         scenarios + "/shop_buy_gems.txt", "--dump-state", Path("bought.json")},
                        true),
              0);
    const nlohmann::json d = ReadDump(Path("bought.json"));
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(d["shop"], (nlohmann::json{{"open", true}, {"window", "success"}}));
    EXPECT_EQ(d["purchases"], nlohmann::json::array({{{"product", "gems_500"}, {"state", "delivered"}}}));
    EXPECT_EQ(d["status"], "Map") << "the shop opened over the map";
    // A new player starts with 20 gems.
    EXPECT_EQ(d["prefs"]["Gems"], 520);
    EXPECT_EQ(d["prefs"]["AdsFreeFromIap"], 1);
    EXPECT_TRUE(d["errors"].empty()) << d["errors"];
}

TEST_F(ShopScenario, ACancelledSheetLeavesTheBalanceAndRecordsTheCancel) {
    const std::string scenarios = POMELIA_SCENARIOS;
    { std::ofstream(Path("cancel.json")) << R"({"purchaseResult": "cancel"})"; }
    ASSERT_EQ(test::Sim({"run", "--from-start", "--seed", "1", "--data-dir", Path("data"), "--now",
                         "2026-06-15T12:00:00", "--config", Path("cancel.json"), "--input",
                         scenarios + "/shop_buy_gems.txt", "--dump-state", Path("cancelled.json")},
                        true),
              0);
    const nlohmann::json d = ReadDump(Path("cancelled.json"));
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(d["shop"]["window"], "failed");
    EXPECT_EQ(d["purchases"], nlohmann::json::array({{{"product", "gems_500"}, {"state", "cancelled"}}}));
    EXPECT_EQ(d["prefs"]["Gems"], 20);
}

// The number of purchases the game at `data` has recorded so far, read from its store while it runs (the
// store is SQLite in WAL mode, so a reader never disturbs the writer); 0 while it cannot be read yet.
int RecordedPurchases(const std::string& data) {
    sqlite3* db = nullptr;
    int count = 0;
    if (sqlite3_open_v2((data + "/prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 50);
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM kv WHERE key LIKE 'PurchaseLedger.%'", -1, &query,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW)
            count = sqlite3_column_int(query, 0);
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return count;
}

// The whole game killed with SIGKILL at a random moment of a run of purchases, 20 times: every purchase
// it paid for is delivered exactly once at the next start, onto the stored balance.
TEST_F(ShopScenario, KilledAtAnyMomentOfARunOfPurchasesEveryPaymentIsDeliveredOnceAtTheNextStart) {
    const std::string scenarios = POMELIA_SCENARIOS;
    {
        std::ofstream script(Path("many.txt"));
        script
            << "until Playing 20\nwait 2\nclick MenuTutorial/PlayTutorial\nwait 0.5\nclick PlayMain/Pause\n"
               "wait 0.5\nclick MenuPause/Quit\nuntil Map 10\nwait 1\nclick Shop/Open\nwait 1.5\n";
        for (int i = 0; i < 200; ++i)
            script << "click Shop/Buy/gems_500\nwait 0.6\nclick CanvasShop/Shop/ShopCallback/Ok\nwait 0.6\n";
        std::ofstream(Path("next.txt")) << "wait 5\n";
        std::ofstream few(Path("few.txt"));
        few << "until Playing 20\nwait 2\nclick MenuTutorial/PlayTutorial\nwait 0.5\nclick PlayMain/Pause\n"
               "wait 0.5\nclick MenuPause/Quit\nuntil Map 10\nwait 1\nclick Shop/Open\nwait 1.5\n";
        for (int i = 0; i < 10; ++i)
            few << "click Shop/Buy/gems_500\nwait 0.6\nclick CanvasShop/Shop/ShopCallback/Ok\nwait 0.6\n";
    }
    // The kills land around the time ten purchases take on this machine (much longer under sanitizers).
    const auto calibrationStart = std::chrono::steady_clock::now();
    ASSERT_EQ(test::Sim({"run", "--from-start", "--seed", "1", "--data-dir", Path("calibration"), "--now",
                         "2026-06-15T12:00:00", "--config", scenarios + "/purchase_confirm.json", "--input",
                         Path("few.txt")},
                        true),
              0);
    const auto tenPurchases = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now() - calibrationStart)
                                  .count();
    std::mt19937 rng(2026);
    std::uniform_int_distribution<long> millis(tenPurchases / 2, tenPurchases * 3 / 2);
    int bought = 0;
    for (int run = 0; run < 20; ++run) {
        const std::string data = Path("data" + std::to_string(run));
        const pid_t child = test::StartSim(
            {"run", "--from-start", "--seed", "1", "--data-dir", data, "--now", "2026-06-15T12:00:00",
             "--config", scenarios + "/purchase_confirm.json", "--input", Path("many.txt")},
            true);
        ASSERT_GE(child, 0);
        // The kill lands at a random moment after the first purchase was recorded, however long the
        // start takes on a busy machine (up to a minute of real time).
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (RecordedPurchases(data) == 0 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(millis(rng)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        ASSERT_EQ(test::Sim({"run", "--from-start", "--seed", "1", "--data-dir", data, "--now",
                             "2026-06-15T12:00:00", "--input", Path("next.txt"), "--dump-state",
                             Path("after.json")},
                            true),
                  0)
            << "run " << run;
        const nlohmann::json d = ReadDump(Path("after.json"));
        ASSERT_FALSE(d.is_discarded()) << "run " << run;
        int delivered = 0;
        for (const nlohmann::json& entry : d["purchases"]) {
            EXPECT_EQ(entry["state"], "delivered") << "run " << run << ": nothing stays paid";
            delivered += entry["state"] == "delivered";
        }
        bought += delivered;
        EXPECT_EQ(d["prefs"]["Gems"], 20 + 500 * delivered) << "run " << run;
    }
    RecordProperty("purchases", bought);
    EXPECT_GT(bought, 0) << "the kills came after some purchases";
}

TEST_F(ShopScenario, TheFirstMapVisitOffersPromoAndBuyingItEndsTheOfferAndStartsVip) {
    const std::string scenarios = POMELIA_SCENARIOS;
    ASSERT_EQ(test::Sim({"run", "--from-start", "--seed", "1", "--data-dir", Path("data"), "--now",
                         "2026-06-15T12:00:00", "--config", scenarios + "/purchase_confirm.json", "--input",
                         scenarios + "/promo_first_visit.txt", "--dump-state", Path("bought.json")},
                        true, base_.string()),
              0);
    const nlohmann::json offered = ReadDump(Path("offered.json"));
    ASSERT_FALSE(offered.is_discarded());
    EXPECT_EQ(offered["shop"], (nlohmann::json{{"open", true}, {"window", "promo"}}));
    EXPECT_EQ(offered["promo"]["active"], true);
    EXPECT_GT(offered["promo"]["secondsLeft"], 47 * 3600);
    EXPECT_EQ(offered["vip"]["active"], false);

    const nlohmann::json d = ReadDump(Path("bought.json"));
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(d["purchases"], nlohmann::json::array({{{"product", "promo"}, {"state", "delivered"}}}));
    EXPECT_EQ(d["shop"]["window"], "success");
    EXPECT_EQ(d["promo"], (nlohmann::json{{"active", false}, {"secondsLeft", 0}}));
    EXPECT_EQ(d["vip"]["active"], true);
    EXPECT_EQ(d["prefs"]["Gems"], 1520);
    EXPECT_TRUE(d["errors"].empty()) << d["errors"];
}

}  // namespace
