// The daily calendar and the achievements through the headless tool: a new player wins level 1 and goes
// back to the map, where the achievement for it is earned, the calendar is opened from its map button and
// today's reward claimed and doubled by a watched video; the dump shows the achievement, the claim and the
// gems.
#include <gtest/gtest.h>

#include <unistd.h>
#include <nlohmann/json.hpp>
#include "scenario_folder.h"
#include "sim_process.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using test::Sim;

class DailyScenario : public test::ScenarioFolder {
protected:
    DailyScenario() : ScenarioFolder("pomelia-daily-") {}
};

TEST_F(DailyScenario, BackOnTheMapTheFirstAchievementIsEarnedAndDayOneClaimedFromTheMapButtonAndDoubled) {
    const std::string data = Path("data");
    ASSERT_EQ(Sim({"bot", "--level", "1", "--seed", "1", "--out", Path("level1.txt")}), 0);
    {
        std::ifstream bot(Path("level1.txt"));
        std::ofstream script(Path("session.txt"));
        // Back on the map the ready prize wheel pops up; once it is closed the first visit's offer opens
        // the shop on the offer (its 3 s have passed by then). The shop is closed too before the calendar
        // is opened from its button.
        script
            << bot.rdbuf() << "until WinMenu 60\nwait 3\nclick MenuComplete/CloseMenu\nuntil Map 30\nwait 1\n"
            << "click FortuneWheel/CloseMenu\nwait 4\nclick Shop/Close\nwait 1\ndump " << Path("before.json")
            << "\nclick Daily/Open\nwait 1\nclick DailyRewardMenu/ClaimPrize\nwait 1\n"
            << "dump " << Path("claimed.json") << "\nclick DailyRewardMenu/DoublePrize\nwait 5\ndump "
            << Path("doubled.json")
            << "\nclick DailyRewardMenu/CloseRewardPanel\nwait 1\nclick DailyRewardMenu/CloseMenu\nwait 1\n"
            << "click Achievements/Open\nwait 2\n";
    }
    ASSERT_EQ(Sim({"run", "--from-start", "--seed", "1", "--data-dir", data, "--now", "2026-06-15T12:00:00",
                   "--input", Path("session.txt"), "--dump-state", Path("end.json"), "--max-seconds", "400",
                   "--config", std::string(POMELIA_SCENARIOS) + "/ads_finished.json"}),
              0);
    auto before = ReadDump(Path("before.json"));
    auto claimed = ReadDump(Path("claimed.json"));
    auto doubled = ReadDump(Path("doubled.json"));
    auto end = ReadDump(Path("end.json"));
    ASSERT_FALSE(before.is_discarded());
    ASSERT_FALSE(doubled.is_discarded());
    ASSERT_FALSE(claimed.is_discarded());
    ASSERT_FALSE(end.is_discarded());
    // Finishing level 1 earned its achievement about 2 s after the map loaded.
    EXPECT_EQ(before["rewards"]["achievements"], nlohmann::json::array({"Welcome in fruit world"}));
    EXPECT_EQ(before["rewards"]["daily"]["day"], 0);
    EXPECT_EQ(before["rewards"]["daily"]["lastClaim"], "");
    EXPECT_EQ(claimed["rewards"]["daily"]["day"], 1);
    EXPECT_EQ(claimed["rewards"]["daily"]["lastClaim"].get<std::string>().substr(0, 15), "2026-06-15T12:0");
    EXPECT_EQ(claimed["prefs"]["Gems"].get<int>(), before["prefs"]["Gems"].get<int>() + 2);
    ASSERT_FALSE(claimed["menus"].empty());
    EXPECT_EQ(claimed["menus"].back(), "DailyRewardMenu");
    // The watched video paid day 1 a second time.
    EXPECT_EQ(doubled["prefs"]["Gems"].get<int>(), before["prefs"]["Gems"].get<int>() + 4);
    EXPECT_EQ(doubled["ads"]["lastPlacement"], "rewardedVideo");
    EXPECT_EQ(end["scene"], "map");
    EXPECT_TRUE(end["errors"].empty()) << end["errors"].dump();
}

}  // namespace
