// The shop in the headless tool: from a fresh data folder a new player opens the gem shop on the map and
// buys a gem pack; the dump shows the new balance and the ledger entry delivered.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "sim_process.h"

namespace {

class ShopScenario : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = std::filesystem::temp_directory_path() /
                ("pomelia-shop-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(base_);
        std::filesystem::create_directories(base_);
    }
    void TearDown() override { std::filesystem::remove_all(base_); }
    std::string Path(const std::string& name) const { return (base_ / name).string(); }
    nlohmann::json ReadDump(const std::string& path) const {
        std::ifstream in(path);
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::filesystem::path base_;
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
