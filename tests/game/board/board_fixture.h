#pragma once
// Shared set-up for the board rule tests: the real engine with the manual clock, the packaged item
// catalogue, the fixture levels of tests/fixtures/levels, and the game scene's board part. Tests build a
// level, place bubbles in cells as a landed shot would be placed, and call the board rules directly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ball.h"
#include "board/creator_ball.h"
#include "board/cub.h"
#include "board/level_data.h"
#include "board/square.h"
#include "core/level_editor_base.h"
#include "engine/base/resources.h"
#include "engine/store/store.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "scenes/game_board.h"
#include "support/engine_fixture.h"

// Cell codes of the packaged catalogue.
namespace code {
constexpr int kBlue = 1, kGreen = 2, kRed = 3, kViolet = 4, kYellow = 5, kOrange = 6, kRandom = 7;
constexpr int kUnbreakable = 8, kCubBlue = 9, kCubGreen = 10, kCubRed = 11, kRotation = 15, kFire = 16;
constexpr int kShellBlue = 20, kShellRed = 22, kShellRandom = 26, kShellEmpty = 27;
}  // namespace code

// Fixture levels (tests/fixtures/levels/Levels).
namespace fixture_level {
constexpr int kTall = 104;
constexpr int kEmpty = 105;
constexpr int kPets = 106;
constexpr int kPetsHighStar = 107;
constexpr int kTwoHangingPets = 108;
constexpr int kFull = 170;
}  // namespace fixture_level

class BoardTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        LevelEditorBase::Destroy();
        ASSERT_FALSE(LevelEditorBase::Create().items.empty()) << "packaged catalogue did not load";
        LevelData::Reset();
        mainscript::colorsDict.clear();
        mainscript::Score(0);
        Cub::heroColor = ItemColor::BLUE;
        Square::waitForAnim = false;
        eng::Resources::SetRoot(std::string(POMELIA_TEST_ASSETS) + "/levels");
    }
    void TearDown() override {
        eng::Resources::SetRoot(savedRoot_);
        LevelData::Reset();
        mainscript::colorsDict.clear();
    }

    // Loads the game scene with fixture level `level` and runs the first frame (the board is built).
    void Build(int level) {
        engine().store().SetInt("OpenLevel", level);
        game_board::RegisterGameScene(engine());
        ASSERT_TRUE(engine().LoadScene("game"));
        Frames(1);
        ASSERT_TRUE(creatorBall::Instance) << "no board builder";
        ASSERT_TRUE(board().built) << "level " << level << " did not build";
    }
    // Lets a field move that has just been started (it waits 0.1 s first) run to its end.
    void SettleField() {
        Advance(0.15);
        ASSERT_TRUE(RunUntil([this] { return !board().levelMoving; }, 5.0));
    }

    creatorBall& board() { return *creatorBall::Instance.Get(); }
    mainscript& session() { return *mainscript::Instance.Get(); }
    Square* Cell(int row, int col) { return board().GetSquare(row, col); }
    Ball* At(int row, int col) { return Cell(row, col)->Busy(); }

    // Places a board bubble of catalogue code `code` in cell (row, col), as a landed shot is placed.
    Ball* Place(int row, int col, int cellCode) {
        const ItemKind* kind = LevelEditorBase::THIS->GetItem(cellCode);
        Square* cell = Cell(row, col);
        Ball* ball = board().createBall(cell->object().Position(), kind->color, false, row, kind);
        cell->Busy(ball);
        return ball;
    }
    // Places a launcher bubble of `color` in the launch slot.
    Ball* PlaceInLaunchSlot(ItemColor color) {
        eng::Object* slot = engine().Find(Square::kLaunchSlot);
        Ball* ball = board().createBall(slot->Position(), color, false, 0,
                                        LevelEditorBase::THIS->GetSimpleKind(color));
        ball->SetupBall(true, 0, ball->itemKind);
        ball->NotSorting = true;
        slot->Get<Square>()->Busy(ball);
        return ball;
    }
    // Every object tagged "Ball" that is a bubble of colour `color`.
    int CountOnBoard(ItemColor color) {
        int n = 0;
        for (eng::Object* o : engine().FindWithTag("Ball"))
            if (const Ball* b = Ball::Of(o); b && b->Color() == color && !b->Destroyed()) ++n;
        return n;
    }

    std::string savedRoot_ = eng::Resources::Root();
};
