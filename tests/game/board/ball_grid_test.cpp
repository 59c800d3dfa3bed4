// The board's grid snapshot against the physics overlap query it replaces: on thousands of seeded random
// boards (wall cells with their widened boxes, spinning centre bubbles, pets, shells, rocks, a few bubbles
// off their cell centres) the neighbour links, the flood fill of matching and every circle query give the
// same bubbles in the same order.

#include <algorithm>
#include <random>

#include "board/ball_grid.h"
#include "board/board_layers.h"
#include "board_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/overlap_grid.h"
#include "engine/physics/physics_world.h"

namespace {

constexpr int kCodes[] = {code::kBlue,   code::kGreen,    code::kRed,         code::kViolet,
                          code::kYellow, code::kOrange,   code::kUnbreakable, code::kCubBlue,
                          code::kCubRed, code::kRotation, code::kShellBlue,   code::kShellEmpty};

std::vector<uint64_t> Ids(const std::vector<eng::Ref<eng::Collider>>& hits) {
    std::vector<uint64_t> ids;
    for (const auto& h : hits) ids.push_back(h ? h->Serial() : 0);
    return ids;
}

std::vector<uint64_t> Ids(const std::vector<eng::Ref<Ball>>& balls) {
    std::vector<uint64_t> ids;
    for (const auto& b : balls) ids.push_back(b ? b->object().Id() : 0);
    return ids;
}

class BallGridTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Build(fixture_level::kEmpty);
        SettleField();
    }

    eng::PhysicsWorld& world() { return *engine().Get<eng::PhysicsWorld>(); }
    uint32_t BallMask() { return board_layers::LayerMask(engine(), board_layers::kBall); }

    // Fills the first `rows` rows at random; returns the bubbles placed.
    std::vector<Ball*> RandomBoard(std::mt19937& rng, int rows) {
        std::vector<Ball*> placed;
        std::uniform_real_distribution<float> unit(0, 1);
        const float fill = 0.3f + 0.7f * unit(rng);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < creatorBall::columns; ++c) {
                // Wall cells are filled more often: their boxes are the widened ones.
                const bool wall = c == 0 || c == creatorBall::columns - 1;
                if (unit(rng) > (wall ? 0.95f : fill)) continue;
                Ball* b = Place(r, c, kCodes[rng() % std::size(kCodes)]);
                if (b->object().Tag() == "centerball") b->object().SetRotation(unit(rng) * 360.0f);
                // A few bubbles slightly off their cell centre, as a shot that came to rest unevenly.
                if (unit(rng) < 0.05f)
                    b->object().SetPosition(b->object().Position() +
                                            eng::Vec2{unit(rng) * 0.3f - 0.15f, unit(rng) * 0.3f - 0.15f});
                placed.push_back(b);
            }
        return placed;
    }
    void ClearBoard(const std::vector<Ball*>& placed) {
        for (Ball* b : placed) engine().Destroy(&b->object());
        Frames(1);
    }

    // The flood fill of matching as the physics query answers it: the reference the grid must equal.
    void ReferenceFill(Ball* from, std::vector<eng::Ref<Ball>>& list, BallList& members) {
        const auto hits = world().OverlapCircle(from->Position(), 1.0f, BallMask());
        for (const auto& hit : hits) {
            Ball* other = hit ? Ball::Of(&hit->object()) : nullptr;
            if (!other || !other->itemKind || other->Color() != from->Color()) continue;
            if (other->itemKind->itemType != ItemTypes::Simple && other->itemKind->itemType != ItemTypes::Cub)
                continue;
            if (eng::Vec2::Distance(from->Position(), other->Position()) > 1.0f || members.Contains(other))
                continue;
            list.emplace_back(other);
            members.Add(other);
            ReferenceFill(other, list, members);
        }
    }

    // Compares every query of one board; returns false (with a failure naming the seed) on a difference.
    bool CompareBoard(uint32_t seed, const std::vector<Ball*>& placed) {
        world().SyncTransforms();
        ball_grid::BallGrid grid;
        grid.Build(engine());
        std::vector<eng::Ref<eng::Collider>> fromGrid;
        for (Ball* b : placed) {
            for (float radius : {0.1f, 0.2f, 0.5f, 1.0f}) {
                const auto fromWorld = world().OverlapCircle(b->Position(), radius, BallMask());
                grid.Boxes().OverlapCircle(b->Position(), radius, fromGrid);
                if (Ids(fromWorld) != Ids(fromGrid)) {
                    ADD_FAILURE() << "seed " << seed << ": circle " << radius << " around bubble "
                                  << b->object().Id() << " differs";
                    return false;
                }
            }
            b->connectNearBalls();
            const auto linksByWorld = Ids(b->nearBalls);
            b->connectNearBalls(grid);
            if (linksByWorld != Ids(b->nearBalls)) {
                ADD_FAILURE() << "seed " << seed << ": neighbour links of bubble " << b->object().Id()
                              << " differ";
                return false;
            }
            std::vector<eng::Ref<Ball>> expected{eng::Ref<Ball>(b)}, actual{eng::Ref<Ball>(b)};
            BallList expectedMembers, actualMembers;
            expectedMembers.Add(b);
            actualMembers.Add(b);
            ReferenceFill(b, expected, expectedMembers);
            b->checkNextNearestColor(actual, actualMembers, 1, grid);
            if (Ids(expected) != Ids(actual)) {
                ADD_FAILURE() << "seed " << seed << ": flood fill from bubble " << b->object().Id()
                              << " differs";
                return false;
            }
        }
        // Cell centres too: what binding bubbles to cells asks.
        for (eng::Object* cell : engine().FindWithTag("Mesh")) {
            const auto fromWorld = world().OverlapCircle(cell->Position(), 0.2f, BallMask());
            grid.Boxes().OverlapCircle(cell->Position(), 0.2f, fromGrid);
            if (Ids(fromWorld) != Ids(fromGrid)) {
                ADD_FAILURE() << "seed " << seed << ": circle around a cell differs";
                return false;
            }
        }
        return true;
    }
};

TEST_F(BallGridTest, AnswersAsThePhysicsQueryOnRandomSmallBoards) {
    for (uint32_t seed = 1; seed <= 1500; ++seed) {
        std::mt19937 rng(seed);
        const std::vector<Ball*> placed = RandomBoard(rng, 1 + static_cast<int>(rng() % 8));
        const bool same = CompareBoard(seed, placed);
        ClearBoard(placed);
        if (!same) return;
    }
}

TEST_F(BallGridTest, AnswersAsThePhysicsQueryOnRandomFullBoards) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        std::mt19937 rng(seed * 7919u);
        const std::vector<Ball*> placed = RandomBoard(rng, 70);
        const bool same = CompareBoard(seed, placed);
        ClearBoard(placed);
        if (!same) return;
    }
}

TEST_F(BallGridTest, IsASnapshotUntilBuiltAgain) {
    Ball* a = Place(3, 3, code::kBlue);
    Place(3, 4, code::kBlue);
    eng::OverlapGrid grid;
    ball_grid::Build(engine(), grid);
    std::vector<eng::Ref<eng::Collider>> hits;
    EXPECT_EQ(grid.OverlapCircle(a->Position(), 0.5f, hits), 2u);
    EXPECT_EQ(grid.OverlapCircle(a->Position(), -1.0f, hits), 0u) << "a negative radius finds nothing";
    EXPECT_EQ(grid.OverlapCircle({1e30f, 0}, 0.5f, hits), 0u) << "far outside the board nothing is found";
    Place(3, 2, code::kBlue);
    EXPECT_EQ(grid.OverlapCircle(a->Position(), 0.5f, hits), 2u) << "a bubble placed later is not seen";
    ball_grid::Build(engine(), grid);
    EXPECT_EQ(grid.OverlapCircle(a->Position(), 0.5f, hits), 3u);
}

TEST_F(BallGridTest, AnEmptyBoardFindsNothing) {
    eng::OverlapGrid grid;
    ball_grid::Build(engine(), grid);
    std::vector<eng::Ref<eng::Collider>> hits;
    EXPECT_EQ(grid.Size(), 0u);
    EXPECT_EQ(grid.OverlapCircle({0, 0}, 5.0f, hits), 0u);
}

}  // namespace
