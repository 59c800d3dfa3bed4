// Whole-game scenarios: the headless tool itself (a separate process, as a player of scripts would run it)
// plays committed or freshly written scripts, and the stored results are checked in its state dump.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "scenario_folder.h"
#include "sim_process.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using test::Sim;

class Scenario : public test::ScenarioFolder {
protected:
    Scenario() : ScenarioFolder("pomelia-scenario-") {}
};

// A whole session in two starts of the game on one data folder: a new player goes from the splash
// straight into level 1 and wins it; the next start shows the map with level 2 open and the marker on it,
// and a tap on level 2 starts it.
TEST_F(Scenario, FromTheSplashANewPlayerWinsLevelOneAndTheMapThenOpensLevelTwo) {
    const std::string data = Path("data");
    ASSERT_EQ(Sim({"bot", "--level", "1", "--seed", "1", "--out", Path("level1.txt")}), 0);
    {
        std::ifstream bot(Path("level1.txt"));
        std::ofstream script(Path("first.txt"));
        script << bot.rdbuf() << "until WinMenu 60\n";
    }
    ASSERT_EQ(Sim({"run", "--from-start", "--seed", "1", "--data-dir", data, "--now", "2026-06-15T12:00:00",
                   "--input", Path("first.txt"), "--dump-state", Path("won.json"), "--max-seconds", "400"}),
              0);
    auto won = ReadDump(Path("won.json"));
    ASSERT_FALSE(won.is_discarded());
    EXPECT_EQ(won["scene"], "game");
    EXPECT_EQ(won["level"], 1);
    EXPECT_GE(won["prefs"]["Level.001.StarsCount"].get<int>(), 1);
    EXPECT_EQ(won["prefs"]["OpenLevel"], 1);
    const int lives = won["prefs"]["Lifes"];

    {
        std::ofstream script(Path("second.txt"));
        // Level 2 is open, so the ready prize wheel pops up over the map first; it is closed before the tap.
        script << "until Map 10\ndump " << Path("map.json")
               << "\nwait 1\nclick FortuneWheel/CloseMenu\nwait 1\nclick Level2\nuntil PlayMenu 5\nclick "
                  "MenuPlay/Play\nuntil Playing 20\n";
    }
    ASSERT_EQ(Sim({"run", "--from-start", "--seed", "1", "--data-dir", data, "--now", "2026-06-15T12:00:00",
                   "--input", Path("second.txt"), "--dump-state", Path("level2.json")}),
              0);
    auto map = ReadDump(Path("map.json"));
    ASSERT_FALSE(map.is_discarded());
    EXPECT_EQ(map["scene"], "map");
    EXPECT_EQ(map["status"], "Map");
    EXPECT_EQ(map["map"]["newest"], 2);
    EXPECT_EQ(map["map"]["marker"], 2);
    EXPECT_EQ(map["map"]["points"][1]["locked"], false);
    EXPECT_EQ(map["map"]["points"][2]["locked"], true);
    EXPECT_EQ(map["prefs"]["Lifes"], lives);

    auto level2 = ReadDump(Path("level2.json"));
    ASSERT_FALSE(level2.is_discarded());
    EXPECT_EQ(level2["scene"], "game");
    EXPECT_EQ(level2["level"], 2);
    EXPECT_EQ(level2["prefs"]["OpenLevel"], 2);
}

// The menus along a whole session: level 1 is won and its win screen closed to the map; on the next start
// level 2 is chosen on the map and played from its pre-play menu past its tip until the moves run out;
// the continue offer is declined and the game-over menu closed, back to the map. One life is lost, once.
TEST_F(Scenario, ADeclinedContinueCostsOneLifeAndTheMenusLeadBackToTheMap) {
    const std::string data = Path("data");
    const std::vector<std::string> start = {"run",           "--from-start", "--seed", "1",
                                            "--data-dir",    data,           "--now",  "2026-06-15T12:00:00",
                                            "--max-seconds", "400"};
    auto run = [&](const std::string& script) {
        std::vector<std::string> args = start;
        args.insert(args.end(), {"--input", script});
        return Sim(args);
    };
    ASSERT_EQ(Sim({"bot", "--level", "1", "--seed", "1", "--out", Path("level1.txt")}), 0);
    {
        std::ifstream bot(Path("level1.txt"));
        std::ofstream script(Path("first.txt"));
        script << bot.rdbuf() << "until WinMenu 60\nwait 1.5\ndump " << Path("won.json")
               << "\nclick MenuComplete/CloseMenu\nuntil Map 10\ndump " << Path("map.json") << "\n";
    }
    ASSERT_EQ(run(Path("first.txt")), 0);
    auto won = ReadDump(Path("won.json"));
    auto map = ReadDump(Path("map.json"));
    ASSERT_FALSE(won.is_discarded() || map.is_discarded());
    EXPECT_EQ(won["menus"], nlohmann::json::array({"MenuComplete"}));
    // The first launch's analytics: its retention report, the game scene's first load and the won level.
    const nlohmann::json& events = won["analytics"];
    auto sent = [&events](const nlohmann::json& event) {
        return std::find(events.begin(), events.end(), event) != events.end();
    };
    EXPECT_TRUE(sent({{"name", "Retention"}, {"params", {{"run day 0 to 7", -1}}}})) << events;
    EXPECT_TRUE(sent({{"name", "Gameflow"}, {"params", {{"uniqueScene", "game"}, {"scene", "game"}}}}))
        << events;
    EXPECT_TRUE(sent({{"name", "Lvl001-100"}, {"params", {{"Lvl001-010", "0001"}}}})) << events;
    EXPECT_EQ(map["scene"], "map");
    EXPECT_EQ(map["menus"], nlohmann::json::array({"FortuneWheel"})) << "the ready wheel opens on the map";
    EXPECT_EQ(map["map"]["marker"], 2);
    EXPECT_EQ(map["map"]["points"][1]["locked"], false);
    const int lives = map["prefs"]["Lifes"];

    // Level 2 has 24 moves: one shot into the left wall each turn uses them up without freeing the pets.
    {
        std::ofstream script(Path("second.txt"));
        script << "until Map 10\nwait 1\nclick FortuneWheel/CloseMenu\nwait 1\nclick Level2\nuntil PlayMenu "
                  "5\ndump "
               << Path("preplay.json") << "\nclick MenuPlay/Play\nuntil Playing 20\ndump " << Path("tip.json")
               << "\nclick MenuTutorial/PlayTutorial\n";
        for (int shot = 0; shot < 24; ++shot) script << "until Playing 30\nwait 0.3\nshoot -4.0 1.0\n";
        script << "until PreFailed 60\nwait 0.6\ndump " << Path("offer.json")
               << "\nclick PreFailedBanner/CloseMenu\nuntil GameOver 5\nwait 0.6\ndump " << Path("over.json")
               << "\nclick MenuGameOver/CloseMenu\nuntil Map 10\ndump " << Path("back.json") << "\n";
    }
    ASSERT_EQ(run(Path("second.txt")), 0);
    auto preplay = ReadDump(Path("preplay.json"));
    auto tip = ReadDump(Path("tip.json"));
    auto offer = ReadDump(Path("offer.json"));
    auto over = ReadDump(Path("over.json"));
    auto back = ReadDump(Path("back.json"));
    ASSERT_FALSE(preplay.is_discarded() || tip.is_discarded() || offer.is_discarded() ||
                 over.is_discarded() || back.is_discarded());
    EXPECT_EQ(preplay["menus"], nlohmann::json::array({"MenuPlay"}));
    EXPECT_EQ(preplay["prefs"]["OpenLevel"], 2);
    EXPECT_EQ(tip["scene"], "game");
    EXPECT_EQ(tip["menus"], nlohmann::json::array({"MenuTutorial"})) << "level 2 opens with its tip";
    EXPECT_EQ(offer["menus"], nlohmann::json::array({"PreFailedBanner"}));
    EXPECT_EQ(offer["moves"], 0);
    EXPECT_EQ(offer["prefs"]["Lifes"], lives) << "running out of moves costs nothing yet";
    EXPECT_EQ(over["menus"], nlohmann::json::array({"MenuGameOver"}));
    EXPECT_EQ(over["prefs"]["Lifes"], lives - 1) << "declining costs one life";
    EXPECT_EQ(back["scene"], "map");
    EXPECT_EQ(back["prefs"]["Lifes"], lives - 1) << "closing the game-over menu costs no second life";
    EXPECT_EQ(back["prefs"]["OpenLevel"], 2);
    EXPECT_EQ(back["prefs"].value("Level.002.StarsCount", 0), 0);
    EXPECT_GE(back["prefs"]["Level.001.StarsCount"].get<int>(), 1);
    EXPECT_EQ(back["map"]["marker"], 2);
}

TEST_F(Scenario, Level2IsWonByItsScriptAndTheStarsAreStored) {
    ASSERT_EQ(Sim({"run", "--level", "2", "--seed", "1", "--data-dir", Path("data"), "--input",
                   std::string(POMELIA_SCENARIOS) + "/level2_win.txt", "--now", "2026-06-15T12:00:00",
                   "--dump-state", Path("dump.json"), "--max-seconds", "300"}),
              0);
    auto j = ReadDump(Path("dump.json"));
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(j["status"], "WinMenu");
    EXPECT_EQ(j["target"]["count"], j["target"]["total"]);
    int stars = j["stars"];
    EXPECT_GE(stars, 1);
    EXPECT_EQ(j["prefs"]["Level.002.StarsCount"], stars) << "the win stores the stars";
    EXPECT_EQ(j["prefs"]["Score2"], j["score"]);
    EXPECT_EQ(j["prefs"]["Won"], 1);
}

// The committed video sessions: level 1 from a fresh data folder, its moves used up by twenty shots into
// the right wall, then the continue offer's rewarded video (--config fixes how adverts end).
std::vector<std::string> VideoSession(const std::string& data, const std::string& script,
                                      const std::string& config, const std::string& dump) {
    const std::string dir = POMELIA_SCENARIOS;
    return {"run",           "--from-start",
            "--seed",        "1",
            "--now",         "2026-06-15T12:00:00",
            "--data-dir",    data,
            "--config",      dir + "/" + config,
            "--input",       dir + "/" + script,
            "--dump-state",  dump,
            "--max-seconds", "400"};
}

TEST_F(Scenario, LevelOneFailedThenAWatchedVideoOnTheContinueOfferGivesExtraMovesAndTheWin) {
    ASSERT_EQ(
        Sim(VideoSession(Path("data"), "level1_continue_video.txt", "ads_finished.json", Path("end.json")),
            false, base_.string()),
        0);
    auto offer = ReadDump(Path("offer.json"));
    auto continued = ReadDump(Path("continued.json"));
    auto end = ReadDump(Path("end.json"));
    ASSERT_FALSE(offer.is_discarded() || continued.is_discarded() || end.is_discarded());
    EXPECT_EQ(offer["level"], 1);
    EXPECT_EQ(offer["status"], "PreFailed");
    EXPECT_EQ(offer["moves"], 0) << "level 1 ran out of moves";
    EXPECT_EQ(offer["target"]["count"], 0);
    EXPECT_EQ(offer["ads"]["shown"], 0);

    EXPECT_EQ(continued["status"], "Playing");
    EXPECT_EQ(continued["moves"], 5) << "the video's extra moves";
    EXPECT_EQ(continued["menus"], nlohmann::json::array());
    EXPECT_EQ(continued["ads"]["shown"], 1);
    EXPECT_EQ(continued["ads"]["lastPlacement"], "rewardedVideo");

    EXPECT_EQ(end["status"], "WinMenu");
    EXPECT_EQ(end["menus"], nlohmann::json::array({"MenuComplete"}));
    EXPECT_EQ(end["target"]["count"], end["target"]["total"]) << "the pet is free";
    EXPECT_GE(end["prefs"]["Level.001.StarsCount"].get<int>(), 1) << "the win is stored";
    EXPECT_EQ(end["prefs"]["Lifes"], offer["prefs"]["Lifes"]) << "continuing costs no life";
    EXPECT_EQ(end["errors"], nlohmann::json::array());
}

TEST_F(Scenario, LevelOneFailedThenASkippedVideoPaysNothingAndTheOfferStaysOpen) {
    ASSERT_EQ(
        Sim(VideoSession(Path("data"), "level1_skipped_video.txt", "ads_skipped.json", Path("end.json"))), 0);
    auto end = ReadDump(Path("end.json"));
    ASSERT_FALSE(end.is_discarded());
    EXPECT_EQ(end["ads"]["shown"], 1) << "the video was shown";
    EXPECT_EQ(end["ads"]["lastPlacement"], "rewardedVideo");
    EXPECT_EQ(end["status"], "PreFailed");
    EXPECT_EQ(end["moves"], 0) << "no extra moves";
    EXPECT_EQ(end["menus"], nlohmann::json::array({"PreFailedBanner"})) << "the offer stays open";
    EXPECT_EQ(end["prefs"]["Lifes"], 5) << "and no life is spent";
}

// "--after inf" ran frames for ever and an out-of-range seed or level was converted without a check.
TEST_F(Scenario, ScreenshotAndBotRefuseNumbersOutOfRange) {
    const std::vector<std::vector<std::string>> cases = {
        {"screenshot", "--scene", "game", "--out", Path("a.png"), "--after", "nan"},
        {"screenshot", "--scene", "game", "--out", Path("a.png"), "--after", "inf"},
        {"screenshot", "--scene", "game", "--out", Path("a.png"), "--seed", "-1"},
        {"bot", "--level", "1e9", "--out", Path("bot.txt")},
        {"bot", "--level", "99999999999", "--out", Path("bot.txt")},
        {"bot", "--level", "1", "--seed", "18446744073709551616", "--out", Path("bot.txt")},
    };
    for (const auto& args : cases) EXPECT_EQ(Sim(args), 2) << ::testing::PrintToString(args);
    EXPECT_FALSE(std::filesystem::exists(Path("a.png")));
}

TEST_F(Scenario, ALevelThatFailsToLoadEndsWithCode4AndItsScreenshotShowsWhatThePlayerSees) {
    {
        std::ofstream level(Path("broken.txt"));
        level << "MODE 2\nSIZE 11/abc\nLIMIT 0/30\n";
    }
    EXPECT_EQ(Sim({"run", "--level-file", Path("broken.txt"), "--screenshot", Path("shot.png")}), 4);
    ASSERT_TRUE(std::filesystem::exists(Path("shot.png")));
    EXPECT_GT(std::filesystem::file_size(Path("shot.png")), 1000u);
}

TEST_F(Scenario, BotScriptReplaysToTheSameEnd) {
    ASSERT_EQ(Sim({"bot", "--level", "3", "--seed", "7", "--out", Path("bot.txt")}), 0);
    std::ifstream s(Path("bot.txt"));
    std::string text((std::istreambuf_iterator<char>(s)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("shoot "), std::string::npos);
    ASSERT_EQ(Sim({"run", "--level", "3", "--seed", "7", "--input", Path("bot.txt"), "--now",
                   "2026-06-15T12:00:00", "--dump-state", Path("dump.json")}),
              0)
        << "the script ends with an until of the state the bot reached";
    auto j = ReadDump(Path("dump.json"));
    ASSERT_FALSE(j.is_discarded());
    EXPECT_TRUE(j["status"] == "WinMenu" || j["status"] == "PreFailed" || j["status"] == "GameOver");
}

}  // namespace

// The committed wheel session: a new player wins level 1, comes back to the map, where the ready prize
// wheel opens by itself, and spins it; the prize the wheel paid is in the dump and in the inventory, and
// the free spin comes back two hours after the spin.
TEST_F(Scenario, ANewPlayerWinsLevelOneAndTheFreeSpinOnTheMapPaysIntoTheInventory) {
    ASSERT_EQ(
        Sim({"run", "--from-start", "--seed", "1", "--data-dir", Path("data"), "--now", "2026-06-15T12:00:00",
             "--input", std::string(POMELIA_SCENARIOS) + "/wheel_spin.txt", "--max-seconds", "400"},
            false, base_.string()),
        0);
    auto ready = ReadDump(Path("wheel_ready.json"));
    auto paid = ReadDump(Path("wheel_paid.json"));
    ASSERT_FALSE(ready.is_discarded() || paid.is_discarded());
    EXPECT_EQ(ready["scene"], "map");
    EXPECT_EQ(ready["menus"], nlohmann::json::array({"FortuneWheel"}));
    EXPECT_EQ(ready["rewards"]["wheel"]["ready"], true);
    EXPECT_TRUE(ready["rewards"]["wheel"]["expiry"].is_null());
    EXPECT_TRUE(ready["rewards"]["lastPrize"].is_null());

    const nlohmann::json& prize = paid["rewards"]["lastPrize"];
    ASSERT_TRUE(prize.is_object()) << paid["rewards"];
    EXPECT_EQ(prize["source"], "wheel");
    const std::string kind = prize["kind"];
    const int amount = prize["amount"];
    if (kind == "FreeSpin") {
        EXPECT_EQ(paid["rewards"]["wheel"]["ready"], true) << "the extra spin keeps the wheel ready";
    } else {
        const std::string key = kind;  // "Gems", "ColorBallBoost" or "AimBoost": the inventory's keys
        EXPECT_EQ(paid["prefs"][key].get<int>(), ready["prefs"].value(key, 0) + amount) << kind;
        EXPECT_EQ(paid["rewards"]["wheel"]["ready"], false);
        EXPECT_EQ(paid["rewards"]["wheel"]["expiry"].get<std::string>().substr(0, 16), "2026-06-15T14:00")
            << "two hours after the spin";
        EXPECT_NE(prize["text"].get<std::string>().find(std::to_string(amount)), std::string::npos);
    }
    EXPECT_EQ(paid["errors"], nlohmann::json::array());
    for (const char* shot : {"wheel_ready.png", "wheel_spinning.png", "wheel_paid.png"})
        EXPECT_TRUE(std::filesystem::exists(Path(shot))) << shot;
}

// The committed chest session, on the data folder of the wheel session half an hour later: the chest's
// window opens by itself, the free pick pays one item and locks the chest for two hours with its reminder
// in six, and a watched video buys the second pick.
TEST_F(Scenario, TheChestsFreePickLocksItAndAWatchedVideoBuysAnotherPick) {
    const std::string data = Path("data");
    ASSERT_EQ(Sim({"run", "--from-start", "--seed", "1", "--data-dir", data, "--now", "2026-06-15T12:00:00",
                   "--input", std::string(POMELIA_SCENARIOS) + "/wheel_spin.txt", "--max-seconds", "400"},
                  true, base_.string()),
              0);
    ASSERT_EQ(Sim({"run", "--from-start", "--seed", "1", "--data-dir", data, "--now", "2026-06-15T12:30:00",
                   "--input", std::string(POMELIA_SCENARIOS) + "/chest_pick.txt", "--config",
                   std::string(POMELIA_SCENARIOS) + "/ads_finished.json"},
                  false, base_.string()),
              0);
    auto open = ReadDump(Path("chest_open.json"));
    auto first = ReadDump(Path("chest_first.json"));
    auto second = ReadDump(Path("chest_second.json"));
    ASSERT_FALSE(open.is_discarded() || first.is_discarded() || second.is_discarded());
    EXPECT_EQ(open["menus"], nlohmann::json::array({"TreasureChest"})) << "the waiting wheel leaves the turn";
    EXPECT_EQ(open["rewards"]["chest"]["ready"], true);

    auto items = [](const nlohmann::json& d) {
        return d["prefs"].value("Gems", 0) + d["prefs"].value("ColorBallBoost", 0) +
               d["prefs"].value("AimBoost", 0);
    };
    EXPECT_EQ(items(first), items(open) + 1) << "a pick pays exactly one item";
    EXPECT_EQ(first["rewards"]["lastPrize"]["source"], "chest");
    EXPECT_EQ(first["rewards"]["chest"]["ready"], false);
    EXPECT_EQ(first["rewards"]["chest"]["expiry"].get<std::string>().substr(0, 16), "2026-06-15T14:30");
    ASSERT_EQ(first["notifications"]["pending"].size(), 1u);
    EXPECT_EQ(first["notifications"]["pending"][0]["title"], "Treasure");
    EXPECT_EQ(first["notifications"]["pending"][0]["due"].get<std::string>().substr(0, 16),
              "2026-06-15T18:30");

    EXPECT_EQ(items(second), items(open) + 2) << "the video's pick paid one more item";
    EXPECT_EQ(second["ads"]["lastPlacement"], "rewardedVideo");
    EXPECT_EQ(second["errors"], nlohmann::json::array());
}
