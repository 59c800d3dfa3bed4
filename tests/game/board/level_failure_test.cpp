// Bad level data: every failure is reported with the level and the line, and leaves the level loaded
// before untouched.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "game/board/level_fixture.h"

namespace {

// Feeds broken level texts to the loaders and checks two promises: the log names the cause, and
// LevelData stays as it was. Each entry of the main table pairs a text with a part of the message
// it must produce. The table test first loads a good level and takes a snapshot, so that a
// half-applied load would show up as a difference. The other tests cover very long lines, the
// light load, goals that cannot be played, a missing file and a missing catalogue.
struct BadLevel {
    const char* name;
    std::string text;
    const char* expectedError;  // a part of the logged line
};

std::string WithHeader(const std::string& rest) {
    return "MODE 2\nSIZE 11/12\nLIMIT 0/30\n" + rest;
}

std::string Rows(int count, const std::string& row) {
    std::string rows;
    for (int i = 0; i < count; ++i) rows += row + "\n";
    return rows;
}

TEST_F(LevelTest, BadTextFailsAndKeepsThePreviousLevel) {
    const BadLevel cases[] = {
        {"letter in a grid row", WithHeader("1 2 x 3\n"),
         "line 4 (\"1 2 x 3\"): \"x\" is not a whole number"},
        {"tab is no separator", WithHeader("1\t2\n"), "line 4"},
        {"bad MODE number", "MODE two\nSIZE 11/12\n10\n", "line 1"},
        {"bad SIZE number", "MODE 2\nSIZE 11/1a\n10\n", "\"1a\" is not a whole number"},
        {"bad STARS number", WithHeader("STARS 1/2/three\n10\n"), "line 4"},
        {"bad COLOR LIMIT", WithHeader("COLOR LIMIT many\n10\n"), "line 4"},
        {"number out of range", WithHeader("99999999999\n"), "is not a whole number"},
        {"short SIZE", "MODE 2\nSIZE 11\n10\n", "SIZE needs 2 numbers"},
        {"short LIMIT", WithHeader("LIMIT 30\n10\n"), "LIMIT needs 2 numbers"},
        {"move limit no level can use", WithHeader("LIMIT 0/2147483647\n10\n"),
         "a move limit of 2147483647 is more than a level can use (at most 999)"},
        {"move limit just past the most", WithHeader("LIMIT 0/1000\n10\n"), "a move limit of 1000"},
        {"short STARS", WithHeader("STARS 100/200\n10\n"), "STARS needs 3 numbers"},
        {"three-field POWERUPS", WithHeader("POWERUPS 1/0/1\n10\n"), "POWERUPS needs 4 numbers"},
        {"code beyond the catalogue", WithHeader("1 2 28\n"), "cell code 28 is not in the item catalogue"},
        {"negative code", WithHeader("1 -1\n"), "cell code -1 is not in the item catalogue"},
        {"more than 770 cells", "MODE 2\nSIZE 11/70\n" + Rows(71, "0 0 0 0 0 0 0 0 0 0 1"), "line 73"},
        {"row longer than 11 codes", WithHeader("1 1 1 1 1 1 1 1 1 1 1 10\n"), "at most 11 codes"},
        {"no MODE line", "SIZE 11/12\n10\n", "no \"MODE\" line"},
        {"width other than 11", "MODE 2\nSIZE 10/12\n10\n", "width is 10"},
        {"bubble below the SIZE rows", "MODE 2\nSIZE 11/1\n10\n1\n", "grid row 2 holds a bubble"},
        {"no colours and COLOR LIMIT 6", WithHeader("COLOR LIMIT 6\n7 7 7\n"), "\"COLOR LIMIT\" is 6"},
        {"MODE with no value", "MODE \nSIZE 11/12\n10\n",
         "\"MODE\" has no value; write a whole number after it"},
        {"COLOR LIMIT with no value", WithHeader("COLOR LIMIT   \n10\n"), "\"COLOR LIMIT\" has no value"},
        {"space before a keyword", WithHeader(" STARS 1/2/3\n10\n"),
         "line 4 (\" STARS 1/2/3\"): the line starts with a space before \"STARS\", so it reads as a grid "
         "row"},
        {"byte-order mark inside the file", WithHeader("\xEF\xBB\xBFSTARS 1/2/3\n10\n"),
         "(\"\\xEF\\xBB\\xBFSTARS 1/2/3\"): the line starts with a byte-order mark (U+FEFF) before "
         "\"STARS\""},
        {"no-break space in a grid row",
         WithHeader("1 2\xC2\xA0"
                    "3\n"),
         "\"2\\xC2\\xA03\" is not a whole number (character 2 is a no-break space (U+00A0))"},
        {"tab in a grid row is named", WithHeader("1\t2\n"),
         "\"1\\t2\" is not a whole number (character 2 is a tab)"},
        {"Top goal", "MODE 0\nSIZE 11/12\n10\n", "is not RescuePets"},
        {"Round goal", "MODE 1\nSIZE 11/12\n10\n", "is not RescuePets"},
    };
    for (const BadLevel& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded again for each case, so that every comparison starts from the same good level.
        ASSERT_TRUE(Parse(kExampleLevel));
        const LevelSnapshot before = LevelSnapshot::Take();
        // Capturing begins after the good load, so the log holds only what the bad text caused.
        eng::LogCapture log;
        EXPECT_FALSE(LevelData::ProcessGameDataFromString(c.text, random_, "Level 77"));
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_TRUE(log.Contains(c.expectedError)) << log.Lines().back();
        EXPECT_TRUE(log.Contains("Level 77")) << log.Lines().back();
        // The snapshot also holds the address of the goal counter, so even swapping it for an
        // equal new one would count as a change.
        EXPECT_EQ(LevelSnapshot::Take(), before);
    }
}

// A 20 MB line of junk was quoted whole in its error, twice over.
TEST_F(LevelTest, HugeBadLineIsQuotedInShort) {
    const std::string junk(1 << 20, 'x');
    // The same million characters are tried as a grid row and as the value of a keyword, two
    // places where a message quotes the text.
    for (const std::string& text : {WithHeader(junk + "\n"), "MODE " + junk + "\nSIZE 11/12\n10\n"}) {
        eng::LogCapture log;
        EXPECT_FALSE(Parse(text));
        // Exactly one line, so the failure is not reported a second time further up.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_LT(log.Lines().front().size(), 400u) << log.Lines().front().substr(0, 400);
        // The quote keeps 77 characters and adds three dots, 80 in all.
        EXPECT_TRUE(log.Contains(std::string(77, 'x') + "...\""));
    }
    eng::LogCapture log;
    // The light load has to shorten its quotes as well.
    EXPECT_FALSE(LevelData::ProcesDataFromString("MODE " + junk + "\n"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_LT(log.Lines().front().size(), 400u);
}

TEST_F(LevelTest, LightLoadNamesTheLineWhereMODEDoesNotStartTheLine) {
    eng::LogCapture log;
    // The tab keeps "MODE" from starting its line. The light load finds no goal then, and its
    // message points at the line where the word does stand.
    EXPECT_FALSE(LevelData::ProcesDataFromString("SIZE 11/12\n\tMODE 2\n10\n", "Level 8"));
    EXPECT_TRUE(log.Contains("Level 8, line 2: something stands before \"MODE\"")) << log.Lines().back();
}

TEST_F(LevelTest, OtherGoalsAreRefusedForPlayWithTheFixedMessage) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        eng::LogCapture log;
        EXPECT_FALSE(Parse("MODE " + std::to_string(mode) + "\nSIZE 11/12\n1 2 3\n"));
        ASSERT_FALSE(log.Lines().empty());
        // The fixed message has to be the first one logged; the line saying that the goal is not
        // RescuePets is covered by the table above.
        EXPECT_EQ(log.Lines().front(), "Please add some cubs to the level!");
    }
}

TEST_F(LevelTest, MissingLevelFileFailsAndKeepsThePreviousLevel) {
    // From here on the resource root is the fixture folder, which has no level 404. TearDown puts
    // the old root back.
    UseFixtureLevels();
    ASSERT_TRUE(LevelData::LoadDataFromLocal(12, random_));
    const LevelSnapshot before = LevelSnapshot::Take();
    eng::LogCapture log;
    EXPECT_FALSE(LevelData::LoadDataFromLocal(404, random_));
    EXPECT_TRUE(log.Contains("Level 404: the level file \"Levels/404\" is missing"));
    EXPECT_EQ(LevelSnapshot::Take(), before);
}

TEST_F(LevelTest, FullLoadNeedsTheCatalogue) {
    // Later tests are not affected, because SetUp creates the catalogue anew for each of them.
    LevelEditorBase::Destroy();
    eng::LogCapture log;
    EXPECT_FALSE(Parse(kExampleLevel));
    EXPECT_TRUE(log.Contains("item catalogue is not loaded"));
}

}  // namespace
