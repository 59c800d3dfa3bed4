// The field scroll that keeps the lowest bubbles near the launcher.

#include <algorithm>

#include "board_fixture.h"

namespace {

// Checks when the field scrolls, how far and how long. Build or MoveLevelDown starts a scroll,
// board().levelMoving is true while it runs, and SettleField waits for it to end. The tests then
// compare the height of the lowest bubble and of the top border with the resting places. Heights
// are read after the wait, because in mid-scroll they are still changing.
class FieldScrollTest : public BoardTest {
protected:
    float LowestBubbleY() {
        float lowest = 1e9f;
        const eng::Object* container = board().Meshes.Get();
        for (size_t i = 0; i < container->ChildCount(); ++i) {
            const eng::Object* child = container->Child(i);
            // Bubbles already marked for destruction stay in the container for a while and would
            // otherwise count as the lowest.
            if (!child->Destroying()) lowest = std::min(lowest, child->Position().y);
        }
        return lowest;
    }
    float TopY() { return session().TopBorder->Position().y; }
};

TEST_F(FieldScrollTest, TallLevelMovesUpUntilItsLowestBubbleRestsAt0_2) {
    Build(fixture_level::kTall);
    const float lowestAtBuild = LowestBubbleY();
    const float fieldAtBuild = board().field->Position().y;
    ASSERT_LT(lowestAtBuild, -1.3f);
    SettleField();
    EXPECT_NEAR(board().field->Position().y - fieldAtBuild, 0.2f - lowestAtBuild, 1e-3f);
    EXPECT_NEAR(LowestBubbleY(), 0.2f, 1e-3f);
    EXPECT_EQ(board().lastRow, 71) << "a bubble at or below -1.3 needs one more row of cells";
}

TEST_F(FieldScrollTest, TheMoveTakesAboutOneAndAHalfSeconds) {
    Build(fixture_level::kTall);
    const double start = engine().clock().Time();
    ASSERT_TRUE(RunUntil([this] { return board().levelMoving; }, 1.0));
    ASSERT_TRUE(RunUntil([this] { return !board().levelMoving; }, 5.0));
    // The 0.1 s is the pause before the field starts to move, and the 1.5 s is the travel itself.
    EXPECT_NEAR(engine().clock().Time() - start, 0.1 + 1.5, 0.05);
}

TEST_F(FieldScrollTest, SmallLevelStaysAndOpensThePrePlayBanner) {
    std::vector<GameState> states;
    // Listening starts before Build so that the first status changes are not missed. The listener
    // writes to a local vector, so it has to be removed before the test returns.
    const eng::ListenerId id = GameEvent::OnStatus.Add([&states](GameState s) { states.push_back(s); });
    Build(fixture_level::kPets);
    const float fieldAtBuild = board().field->Position().y;
    SettleField();
    GameEvent::OnStatus.Remove(id);
    EXPECT_FLOAT_EQ(board().field->Position().y, fieldAtBuild);
    EXPECT_EQ(board().lastRow, 70);
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states[0], GameState::WaitForPopup);
    EXPECT_EQ(states[1], GameState::PrePlayBanner);
}

TEST_F(FieldScrollTest, BubblesTooCloseToTheLauncherPushTheFieldUp) {
    Build(fixture_level::kEmpty);
    SettleField();
    Place(0, 0, code::kRed);
    Ball* low = Place(8, 1, code::kRed);  // 4.6 - 4.64 = -0.04: not low enough
    board().MoveLevelDown();
    SettleField();
    EXPECT_NEAR(low->Position().y, -0.04f, 1e-3f);
    EXPECT_EQ(board().lastRow, 70);

    // 4.6 - 9 * 0.58 = -0.62 is low enough to start a scroll, which lifts the field by 0.82 to
    // bring this bubble to 0.2.
    Ball* lower = Place(9, 1, code::kRed);  // -0.62
    board().MoveLevelDown();
    // Long enough to pass the 0.1 s pause, and far too short for the move to have ended.
    Advance(0.2);
    EXPECT_TRUE(board().levelMoving);
    SettleField();
    EXPECT_NEAR(lower->Position().y, 0.2f, 1e-3f);
    EXPECT_EQ(board().lastRow, 71) << "with the top border low, any collected bubble needs a row";
}

TEST_F(FieldScrollTest, DownwardMoveStopsAtItsTargetOrWhenTheTopReaches6) {
    struct Case {
        int keepRows;     // rows of the tall level that stay
        bool stopsAtTop;  // the move ends because the top border reached 6.0
    };
    for (const Case& c : {Case{6, true}, Case{12, false}}) {
        SCOPED_TRACE(c.keepRows);
        // SetUp runs once per test, not per case, so the loop restarts the board by hand.
        TearDown();
        Restart();
        SetUp();
        Build(fixture_level::kTall);
        SettleField();
        ASSERT_GT(TopY(), 9.0f);
        for (int r = c.keepRows; r < 20; ++r)
            for (int col = 0; col < 11; ++col) engine().Destroy(&At(r, col)->object());
        Frames(1);
        // With 12 rows left, the lowest bubble reaches 0.2 while row 0 is still at 0.2 + 11 * 0.58
        // = 6.58. With 6 rows, row 0 would have to sink to about 3.1, so the top border reaches
        // 6.0 first.
        board().MoveLevelDown();
        SettleField();
        if (c.stopsAtTop) {
            EXPECT_LE(TopY(), 6.0f);
            EXPECT_GT(TopY(), 5.5f);
            EXPECT_GT(LowestBubbleY(), 0.2f);
        } else {
            EXPECT_NEAR(LowestBubbleY(), 0.2f, 1e-3f);
            EXPECT_GT(TopY(), 6.0f);
        }
    }
}

}  // namespace
