// Analytics: the events the game sends for scene loads, won levels and the system language, as they
// reach the platform's analytics file.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/services/analytics_fixture.h"
#include "play/game_event.h"
#include "progress/inventory_keys.h"
#include "services/analytics/analytics_buckets.h"
#include "services/analytics/analytics_event_listener.h"

namespace analytics_test {
namespace {

// ---- won levels ----

struct LevelCase {
    const char* name;
    // Written to the store as the open level before the win, which is where the reported number
    // comes from.
    int level;
    const char* event;  // nullptr: nothing is sent
    // The ten-level range, expected as the key of the event's only parameter.
    const char* bucket;
    // The level padded with zeros to four digits, so 7 becomes "0007".
    const char* value;
    friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
};

class LevelBucketTest : public AnalyticsTest, public ::testing::WithParamInterface<LevelCase> {};

// Plays a win the way the game does: the open level goes into the store, a GameEvent object
// exists, and the status moves to WinMenu. The result is then checked twice, in the list of sent
// events and in the analytics file.
TEST_P(LevelBucketTest, WinMenuSendsTheHundredLevelEventWithTheTenLevelBucket) {
    const LevelCase& c = GetParam();
    Start();
    engine().store().SetInt(inventory_keys::kOpenLevel, c.level);
    engine().CreateObject("GameEvent")->Add<GameEvent>();
    // The status has to change for a win to count, so it is put on Playing first and WinMenu is a
    // real transition.
    GameEvent::SetStatus(GameState::Playing);
    GameEvent::SetStatus(GameState::WinMenu);
    Frames(1);

    const auto& sent = AnalyticsMain::Instance.Get()->Sent();
    std::optional<AnalyticsMain::SentEvent> won;
    // Starting the analytics object sends events of its own, such as the retention report, so only
    // names beginning with "Lvl" are picked out.
    for (const auto& e : sent)
        if (e.name.rfind("Lvl", 0) == 0) {
            EXPECT_FALSE(won) << "one level event per win";
            won = e;
        }
    // The row's strings are null in this case, so the test must leave before it compares against
    // them.
    if (!c.event) {
        EXPECT_FALSE(won) << "nothing outside levels 1-500, got " << (won ? won->name : "");
        return;
    }
    ASSERT_TRUE(won);
    EXPECT_EQ(won->name, c.event);
    ASSERT_EQ(won->params.size(), 1u);
    EXPECT_EQ(won->params[0].first, c.bucket);
    // std::get throws if the variant holds another type, so a level sent as a number fails here
    // too.
    EXPECT_EQ(std::get<std::string>(won->params[0].second), c.value) << "the level as text, not a number";

    // The level event is the latest one sent, so it has to be the last line of the file.
    const auto lines = FileEvents();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["name"], c.event);
    EXPECT_EQ(lines.back()["params"][c.bucket], c.value);
}

// The rows sit on both sides of each kind of edge. Levels 10 and 11 part two ten-level buckets
// within the same event, 100 and 101 change both the bucket and the event, and 500 and 501 mark
// the end of the reported range. Ranges start at 1, not 0, so level 100 still belongs to
// "Lvl091-100" in "Lvl001-100".
INSTANTIATE_TEST_SUITE_P(Buckets, LevelBucketTest,
                         ::testing::Values(LevelCase{"Level7", 7, "Lvl001-100", "Lvl001-010", "0007"},
                                           LevelCase{"Level10", 10, "Lvl001-100", "Lvl001-010", "0010"},
                                           LevelCase{"Level11", 11, "Lvl001-100", "Lvl011-020", "0011"},
                                           LevelCase{"Level100", 100, "Lvl001-100", "Lvl091-100", "0100"},
                                           LevelCase{"Level101", 101, "Lvl101-200", "Lvl101-110", "0101"},
                                           LevelCase{"Level500", 500, "Lvl401-500", "Lvl491-500", "0500"},
                                           LevelCase{"Level501", 501, nullptr, nullptr, nullptr},
                                           LevelCase{"NoOpenLevel", 0, nullptr, nullptr, nullptr},
                                           LevelCase{"Negative", -3, nullptr, nullptr, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsTest, OnlyEnteringWinMenuReportsALevelAndADisabledListenerNothing) {
    Start();
    engine().store().SetInt(inventory_keys::kOpenLevel, 7);
    engine().CreateObject("GameEvent")->Add<GameEvent>();
    // These states include the two win states that are not WinMenu, to show that they do not
    // report the level as well.
    for (GameState s :
         {GameState::Playing, GameState::WinProccess, GameState::WinBanner, GameState::GameOver})
        GameEvent::SetStatus(s);
    EXPECT_TRUE(Named("Lvl001-100").empty()) << "only WinMenu counts as a won level";

    GameEvent::SetStatus(GameState::WinMenu);
    GameEvent::SetStatus(GameState::WinMenu);
    EXPECT_EQ(Named("Lvl001-100").size(), 1u) << "the same state set twice is one win";

    AnalyticsMain::Instance.Get()->object().Get<AnalyticsEventListener>()->SetEnabled(false);
    // Leaving WinMenu first makes the next line a real change, so the unchanged count comes from
    // the disabled listener and not from the repeated state.
    GameEvent::SetStatus(GameState::Playing);
    GameEvent::SetStatus(GameState::WinMenu);
    EXPECT_EQ(Named("Lvl001-100").size(), 1u) << "a disabled listener hears nothing";
}

// ---- scene loads ----

TEST_F(AnalyticsTest, UniqueSceneOnlyOnTheFirstLoadEverOfAScene) {
    for (const char* name : {"map", "game", "Shop"})
        engine().RegisterScene(name, [](eng::Engine& e, eng::Scene&) { e.CreateObject("Thing"); });
    Start();
    ASSERT_TRUE(engine().LoadScene("map"));
    ASSERT_TRUE(engine().LoadScene("game"));
    ASSERT_TRUE(engine().LoadScene("map"));
    ASSERT_TRUE(engine().LoadScene("Shop", eng::LoadMode::Additive));

    auto flows = Named("Gameflow");
    ASSERT_EQ(flows.size(), 4u) << "every load, additive ones included";
    auto has = [](const AnalyticsMain::SentEvent& e, const std::string& key) {
        for (const auto& [k, v] : e.params)
            if (k == key) return std::get<std::string>(v);
        return std::string("<none>");
    };
    const char* scenes[] = {"map", "game", "map", "Shop"};
    // The third load is the second one of "map", so it carries no uniqueScene; "Shop" is new and
    // carries one although it is loaded additively.
    const char* unique[] = {"map", "game", "<none>", "Shop"};
    for (size_t i = 0; i < flows.size(); ++i) {
        EXPECT_EQ(has(flows[i], "scene"), scenes[i]) << "load " << i;
        EXPECT_EQ(has(flows[i], "uniqueScene"), unique[i]) << "load " << i;
    }
    // The mark is stored under a prefix followed by the scene name, and it is what the relaunch
    // below relies on.
    EXPECT_EQ(engine().store().GetInt("a_SceneUniquemap"), 1);

    // The clock keeps its time, so only the restart separates the two runs. The scene is
    // registered again for the new run before it is loaded.
    Relaunch(engine().clock().Now());
    engine().RegisterScene("map", [](eng::Engine& e, eng::Scene&) { e.CreateObject("Thing"); });
    ASSERT_TRUE(engine().LoadScene("map"));
    flows = Named("Gameflow");
    // Sent holds the events of the current run, so the four earlier loads are not counted here.
    ASSERT_EQ(flows.size(), 1u);
    EXPECT_EQ(has(flows[0], "uniqueScene"), "<none>") << "the first load is remembered across launches";
    EXPECT_EQ(has(flows[0], "scene"), "map");

    // Comparing the whole params object also proves that no uniqueScene key was written to the
    // file, which a lookup of "scene" alone would miss.
    const auto lines = FileEvents();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["name"], "Gameflow");
    EXPECT_EQ(lines.back()["params"], nlohmann::json({{"scene", "map"}}));
}

TEST_F(AnalyticsTest, TheAnalyticsObjectIsKeptAcrossLoadsAndMadeOnce) {
    engine().RegisterScene("map", [](eng::Engine& e, eng::Scene&) { e.CreateObject("Thing"); });
    AnalyticsMain& main = Start();
    // Start has already made the object, so this second call must hand back the same one.
    EXPECT_EQ(analytics::EnsureAnalytics(engine()), &main.object());
    ASSERT_TRUE(engine().LoadScene("map"));
    ASSERT_TRUE(engine().LoadScene("map"));
    Frames(1);
    ASSERT_EQ(AnalyticsMain::Instance.Get(), &main);
    // Two loads must give exactly two events: more would mean a second listener, fewer that the
    // object did not hear a load.
    EXPECT_EQ(Named("Gameflow").size(), 2u);
}

// ---- languages ----

struct LanguageCase {
    const char* language;
    // Expected as the key of the event's only parameter, with the language name as its value.
    const char* group;  // nullptr: no event
    friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.language; }
};

class LanguageGroupTest : public AnalyticsTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageGroupTest, SendsTheMarketGroupWithTheLanguageName) {
    const LanguageCase& c = GetParam();
    AnalyticsMain& main = Start();
    // Start has already reported the language of the machine running the test, which may or may
    // not belong to a group, so the test compares with this count instead of with zero.
    const size_t before = Named("Languages").size();
    // The language source is a replaceable function; swapping it after Start leaves the launch
    // report alone and affects only the explicit call below.
    main.systemLanguage = [&c] { return std::string(c.language); };
    main.AnalyzeUserLanguage();
    const auto events = Named("Languages");
    if (!c.group) {
        EXPECT_EQ(events.size(), before);
        return;
    }
    ASSERT_EQ(events.size(), before + 1);
    ASSERT_EQ(events.back().params.size(), 1u);
    EXPECT_EQ(events.back().params[0].first, c.group);
    EXPECT_EQ(std::get<std::string>(events.back().params[0].second), c.language);
}

// The match is exact, including case: "English" belongs to "main" while "english" gets no event,
// just like "Polish", "Unknown" and the empty name.
INSTANTIATE_TEST_SUITE_P(
    Groups, LanguageGroupTest,
    ::testing::Values(LanguageCase{"English", "main"}, LanguageCase{"French", "main"},
                      LanguageCase{"German", "main"}, LanguageCase{"Portuguese", "main"},
                      LanguageCase{"Spanish", "main"}, LanguageCase{"Chinese", "others1"},
                      LanguageCase{"Japanese", "others1"}, LanguageCase{"Korean", "others1"},
                      LanguageCase{"ChineseSimplified", "others1"},
                      LanguageCase{"ChineseTraditional", "others1"}, LanguageCase{"Czech", "others2"},
                      LanguageCase{"Danish", "others2"}, LanguageCase{"Dutch", "others2"},
                      LanguageCase{"Italian", "others2"}, LanguageCase{"Norwegian", "others2"},
                      LanguageCase{"Russian", "others2"}, LanguageCase{"Swedish", "others2"},
                      LanguageCase{"Polish", nullptr}, LanguageCase{"Unknown", nullptr},
                      LanguageCase{"english", nullptr}, LanguageCase{"", nullptr}),
    [](const auto& info) {
        // GoogleTest refuses an empty test name, so the empty language needs a substitute, and
        // "english" gets a name that differs from "English" by more than its case.
        std::string n = info.param.language;
        return n.empty() ? std::string("Empty") : n == "english" ? std::string("LowerCaseEnglish") : n;
    });

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, so the name must outlive this object; the string
    // literals used below do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv runs, because the pointer from getenv may not stay
        // valid once the variable is changed.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    // A variable that did not exist before is removed again, not left behind as an empty string.
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    // Empty when the variable was not set at all, which differs from being set to an empty string.
    std::optional<std::string> old_;
};

TEST_F(AnalyticsTest, TheDevicesLanguageIsReportedOnceWhenTheGameStarts) {
    // The language is read while the game starts, so the variable must be set before Start.
    // LANGUAGE is a list in order of preference separated by colons, and the first entry, de_DE,
    // gives "German".
    ScopedEnv language("LANGUAGE", "de_DE:en");
    Start();
    const auto events = Named("Languages");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].params[0].first, "main");
    EXPECT_EQ(std::get<std::string>(events[0].params[0].second), "German");
    Frames(3);
    EXPECT_EQ(Named("Languages").size(), 1u) << "once per launch";
}

TEST_F(AnalyticsTest, APolishPlayerGetsNoLanguageEvent) {
    // Polish is recognised but belongs to no group, so the launch report is left out.
    ScopedEnv language("LANGUAGE", "pl_PL");
    Start();
    EXPECT_TRUE(Named("Languages").empty());
}

// ---- helpers ----

TEST(AnalyticsMainValues, IsValueBetweenIncludesBothEnds) {
    EXPECT_TRUE(AnalyticsMain::IsValueBetween(1, 1, 10));
    EXPECT_TRUE(AnalyticsMain::IsValueBetween(10, 1, 10));
    EXPECT_FALSE(AnalyticsMain::IsValueBetween(0, 1, 10));
    EXPECT_FALSE(AnalyticsMain::IsValueBetween(11, 1, 10));
}

// Uses a bare engine without Start, so no platform services are installed, and calls the reporting
// methods directly. Each must return quietly and leave nothing in Sent.
TEST(AnalyticsMainValues, NoPlatformServicesMeansNothingSentAndNoCrash) {
    eng::test::EngineHarness h;
    auto* o = h.engine().CreateObject("Analytics");
    auto* main = o->Add<AnalyticsMain>();
    main->SceneLoaded("map");
    main->LevelCompleted(7);
    main->ReportDayRetention(1);
    EXPECT_TRUE(main->Sent().empty());
}

}  // namespace
}  // namespace analytics_test
