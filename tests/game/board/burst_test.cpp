// Bursting single bubbles by item type: unbreakable bubbles, shells, repeated requests.

#include "board_fixture.h"

namespace {

// Places single bubbles on a settled empty level and bursts them, either by calling destroy or by
// letting a neighbouring shot run CheckNearBreakable. Results that show at once, such as the
// callback count, score and kind, are read straight away. Removal is read after one frame, through
// the cell or a Ref taken beforehand.
class BurstTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Build(fixture_level::kEmpty);
        SettleField();
    }
    int calls_ = 0;
    Ball::Callback Count() {
        return [this] { ++calls_; };
    }
};

TEST_F(BurstTest, UnbreakableSurvivesUnlessForced) {
    Ball* rock = Place(0, 0, code::kUnbreakable);
    // Hidden first, so that the later PictureShown check proves the refused burst made the picture
    // visible again.
    rock->ShowPicture(false);
    rock->destroy(false, {}, Count());
    // The callback runs even though nothing burst, and before any frame has passed.
    EXPECT_EQ(calls_, 1);
    EXPECT_FALSE(rock->Destroyed());
    EXPECT_TRUE(rock->PictureShown());
    Frames(1);
    ASSERT_TRUE(At(0, 0));

    rock->destroy(true, {}, Count());
    EXPECT_EQ(calls_, 2);
    EXPECT_TRUE(rock->Destroyed());
    Frames(1);
    EXPECT_FALSE(At(0, 0)) << "a forced burst removes it";
}

TEST_F(BurstTest, ASecondBurstRequestDoesNothing) {
    Ball* ball = Place(0, 0, code::kRed);
    // The raw pointer must not be used once the object is gone, so the Ref is what gets tested
    // after the frame.
    const eng::Ref<Ball> ref(ball);
    ball->destroy(false, {}, Count());
    ball->destroy(false, {}, Count());
    // The second request neither calls back nor scores: one callback and 10 points, not two and
    // 20.
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(mainscript::Score(), 10);
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(BurstTest, ShellOpensIntoItsFollowUpKind) {
    struct Case {
        int shell;
        bool pops;
    };
    // The empty shell has to stay last: its branch skips the clean-up at the end of the loop,
    // leaving the shot in cell (3, 2).
    for (const Case& c :
         {Case{code::kShellRed, false}, Case{code::kShellRandom, false}, Case{code::kShellEmpty, true}}) {
        SCOPED_TRACE(c.shell);
        Ball* shell = Place(2, 2, c.shell);
        const eng::Ref<Ball> ref(shell);
        Ball* shot = Place(3, 2, code::kBlue);
        shot->CheckNearBreakable();
        Frames(1);
        if (c.pops) {
            EXPECT_FALSE(ref);
            continue;
        }
        ASSERT_TRUE(ref);
        EXPECT_EQ(shell->Type(), ItemTypes::Simple);
        EXPECT_NE(shell->Color(), ItemColor::random);
        if (c.shell == code::kShellRed) {
            EXPECT_EQ(shell->Color(), ItemColor::RED);
        }
        // Frees both cells before the next case places its own shell and shot there.
        engine().Destroy(&shell->object());
        engine().Destroy(&shot->object());
        Frames(1);
    }
}

TEST_F(BurstTest, ABurstThatReachesAShellOpensIt) {
    Ball* shell = Place(0, 0, code::kShellBlue);
    shell->destroy(false, {}, Count());
    EXPECT_EQ(calls_, 1);
    EXPECT_FALSE(shell->Destroyed());
    // Compares pointers, so the opened shell must use the catalogue's own entry, not an equal
    // copy.
    EXPECT_EQ(shell->itemKind, LevelEditorBase::THIS->GetSimpleKind(ItemColor::BLUE));
    EXPECT_EQ(mainscript::Score(), 0) << "an opening shell scores nothing";
}

TEST_F(BurstTest, ShellsFarFromTheShotStayClosed) {
    Ball* far = Place(5, 5, code::kShellRed);
    Ball* shot = Place(3, 2, code::kBlue);
    shot->CheckNearBreakable();
    EXPECT_EQ(far->Type(), ItemTypes::Breakable);
}

TEST_F(BurstTest, ColourBoostShotBurstsAfterOpeningShells) {
    Ball* shot = Place(3, 2, code::kBlue);
    // No shell is placed here, so the burst must not depend on one having been opened.
    shot->colorBoost = true;
    const eng::Ref<Ball> ref(shot);
    shot->CheckNearBreakable();
    Frames(1);
    EXPECT_FALSE(ref);
}

}  // namespace
