// Building a level binds each bubble to the cell it stands on: the binding answers from one snapshot of the
// bubbles' boxes, and must agree with the live physics world once the wall bubbles' boxes have widened.

#include <string>

#include "board/board_layers.h"
#include "board_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace {

// Loads each level given as the parameter and checks the finished board from two sides. One test
// walks the cells and compares the bubble each one holds with a small circle query at its centre,
// then balances the totals. The other reads the collider boxes at both ends of each row, where the
// widened side changes with row parity.
class BoardBindingTest : public BoardTest, public ::testing::WithParamInterface<int> {};

TEST_P(BoardBindingTest, EveryCellHoldsExactlyTheBubbleTheLiveQueryFindsOnIt) {
    Build(GetParam());
    eng::PhysicsWorld* world = engine().Get<eng::PhysicsWorld>();
    ASSERT_NE(world, nullptr);
    world->SyncTransforms();
    const uint32_t mask = board_layers::LayerMask(engine(), board_layers::kBall);
    std::vector<eng::Ref<eng::Collider>> hits;
    int bound = 0;
    for (int r = 0; r < creatorBall::rows; ++r)
        for (int c = 0; c < creatorBall::columns; ++c) {
            Square* cell = Cell(r, c);
            ASSERT_NE(cell, nullptr);
            world->OverlapCircle(cell->object().Position(), 0.2f, mask, hits);
            Ball* held = cell->Busy();
            SCOPED_TRACE("cell (" + std::to_string(r) + ", " + std::to_string(c) + ")");
            if (!held) {
                // Leaving here also keeps the empty hit list from being indexed below.
                EXPECT_TRUE(hits.empty()) << "a bubble stands on a cell that holds none";
                continue;
            }
            ++bound;
            ASSERT_EQ(hits.size(), 1u) << "a neighbour's box reaches into the cell's binding circle";
            EXPECT_EQ(Ball::Of(&hits[0]->object()), held);
            // The link must hold both ways: the cell names the bubble and the bubble names the
            // cell.
            EXPECT_EQ(held->square.Get(), cell);
        }
    const int ballLayer = engine().layers().NameToLayer(board_layers::kBall);
    int onBoard = 0;
    for (eng::Object* o : engine().FindWithTag("Ball"))
        if (o->Layer() == ballLayer && Ball::Of(o)) ++onBoard;
    EXPECT_GT(bound, 0);
    // Catches what the cell walk cannot: a bubble on the board layer that no cell holds would make
    // onBoard the larger count.
    EXPECT_EQ(bound, onBoard);
}

TEST_P(BoardBindingTest, WallBubblesOfTheLevelGetTheirWideBox) {
    Build(GetParam());
    for (int r = 0; r < creatorBall::rows; ++r) {
        // Odd rows have their wide box in column 0, even rows in the last column. In row 3 the box
        // is 1.0 wide and shifted by -0.2, so it spans -0.7 to 0.3 about the bubble in local
        // units; in row 2 it spans -0.3 to 0.7.
        const bool shifted = r % 2 != 0;
        const int wallCol = shifted ? 0 : creatorBall::columns - 1;
        Ball* ball = At(r, wallCol);
        // A row with no bubble in its wall cell is skipped, its other end included.
        if (!ball) continue;
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_FLOAT_EQ(ball->Box()->Size().x, 1.0f);
        EXPECT_FLOAT_EQ(ball->Box()->Offset().x, shifted ? -0.2f : 0.2f);
        if (Ball* inner = At(r, shifted ? creatorBall::columns - 1 : 0)) {
            EXPECT_FLOAT_EQ(inner->Box()->Size().x, 0.65f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BoardBindingTest,
                         ::testing::Values(fixture_level::kFull, fixture_level::kPets, fixture_level::kTall,
                                           12),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
