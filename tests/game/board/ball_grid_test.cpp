// The board's grid index against the physics overlap query it replaces, kept here as the reference: on
// thousands of seeded random boards (missing cells, wall cells with their widened boxes, spinning centre
// bubbles, pets, shells, rocks, bubbles off their cell centres or bound to no cell, a shot with its circle
// still on, scaled bubbles) the neighbour links (which bubbles and in which order), the flood fill of
// matching, every circle query, and the bubbles the detachment pass lets fall, in their order, are the
// same. Boards are changed between passes (bubbles removed, added and nudged), so links kept from an
// earlier pass are checked too.

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "board/ball_grid.h"
#include "board/board_layers.h"
#include "board_fixture.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/overlap_grid.h"
#include "engine/physics/physics_world.h"

namespace {

constexpr int kCodes[] = {code::kBlue,   code::kGreen,    code::kRed,         code::kViolet,
                          code::kYellow, code::kOrange,   code::kUnbreakable, code::kCubBlue,
                          code::kCubRed, code::kRotation, code::kShellBlue,   code::kShellEmpty};
// The rules' own figures: the neighbour circle, the support search's link reach and ceiling reach, the
// flood fill's circle.
constexpr float kNeighbourRadius = 0.5f;
constexpr float kLinkReach = 0.9f;
constexpr float kCeilingReach = 0.5f;
constexpr float kFillRadius = 1.0f;

std::vector<uint64_t> Ids(const std::vector<Ball*>& balls) {
    std::vector<uint64_t> ids;
    for (const Ball* b : balls) ids.push_back(b ? b->object().Id() : 0);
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
    int BallLayer() { return engine().layers().NameToLayer(board_layers::kBall); }

    // Moves `b` by up to `reach` each way.
    static void Nudge(std::mt19937& rng, Ball* b, float reach) {
        std::uniform_real_distribution<float> unit(0, 1);
        b->object().SetPosition(b->object().Position() +
                                eng::Vec2{(unit(rng) * 2 - 1) * reach, (unit(rng) * 2 - 1) * reach});
    }

    // Places one bubble in cell (r, c) with the odd cases the board meets.
    Ball* PlaceRandom(std::mt19937& rng, int r, int c) {
        std::uniform_real_distribution<float> unit(0, 1);
        Ball* b = Place(r, c, kCodes[rng() % std::size(kCodes)]);
        if (b->object().Tag() == "centerball") b->object().SetRotation(unit(rng) * 360.0f);
        const float odd = unit(rng);
        if (odd < 0.05f) {
            Nudge(rng, b, 0.15f);  // a shot that came to rest unevenly, a push-back nudge
        } else if (odd < 0.07f) {
            Cell(r, c)->Busy(nullptr);  // a bubble bound to no cell, between cells
            Nudge(rng, b, 0.35f);
        } else if (odd < 0.09f) {
            if (eng::CircleCollider* circle = b->Circle()) circle->SetEnabled(true);  // a shot being snapped
        } else if (odd < 0.10f) {
            b->object().SetLocalScale({0.9f + 0.2f * unit(rng), 0.9f + 0.2f * unit(rng)});
        }
        return b;
    }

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
                placed.push_back(PlaceRandom(rng, r, c));
            }
        return placed;
    }

    // Removes, adds and nudges a few bubbles, as a turn changes the board between two passes.
    void ChangeBoard(std::mt19937& rng, std::vector<Ball*>& placed, int rows) {
        std::uniform_real_distribution<float> unit(0, 1);
        std::vector<Ball*> kept;
        for (Ball* b : placed) {
            const float roll = unit(rng);
            if (roll < 0.05f) {
                engine().Destroy(&b->object());
                continue;
            }
            if (roll < 0.08f) Nudge(rng, b, 0.1f);
            kept.push_back(b);
        }
        Frames(1);
        placed = kept;
        for (int tries = 0; tries < 4; ++tries) {
            const int r = static_cast<int>(rng() % static_cast<uint32_t>(rows));
            const int c = static_cast<int>(rng() % static_cast<uint32_t>(creatorBall::columns));
            if (!Cell(r, c)->Busy()) placed.push_back(PlaceRandom(rng, r, c));
        }
    }

    void ClearBoard(const std::vector<Ball*>& placed) {
        for (Ball* b : placed) engine().Destroy(&b->object());
        Frames(1);
    }

    // ---- the physics-query path, as the rules ran it before the grid index ----

    // The bubbles of the physics query's hits, in its order.
    std::vector<Ball*> ReferenceOverlap(eng::Vec2 center, float radius) {
        std::vector<Ball*> balls;
        for (const auto& hit : world().OverlapCircle(center, radius, BallMask()))
            if (Ball* b = hit ? Ball::Of(&hit->object()) : nullptr) balls.push_back(b);
        return balls;
    }
    std::vector<Ball*> ReferenceLinks(Ball* b) {
        std::vector<Ball*> links;
        for (Ball* other : ReferenceOverlap(b->Position(), kNeighbourRadius))
            if (other != b && links.size() < Ball::kMaxNearBalls) links.push_back(other);
        return links;
    }
    // The flood fill of matching.
    void ReferenceFill(Ball* from, std::vector<eng::Ref<Ball>>& list, BallList& members) {
        for (Ball* other : ReferenceOverlap(from->Position(), kFillRadius)) {
            if (!other->itemKind || other->Color() != from->Color()) continue;
            if (other->itemKind->itemType != ItemTypes::Simple && other->itemKind->itemType != ItemTypes::Cub)
                continue;
            if (eng::Vec2::Distance(from->Position(), other->Position()) > kFillRadius ||
                members.Contains(other))
                continue;
            list.emplace_back(other);
            members.Add(other);
            ReferenceFill(other, list, members);
        }
    }
    // What the detachment pass does, worked out without touching the board: re-linking by the physics
    // query, then the support search from every bubble.
    struct Falls {
        std::vector<uint64_t> fallen;   // the bubbles let fall, in the order they are handed over
        std::vector<uint64_t> hanging;  // the bubbles proven to hang, in the order they were proven
        int steps = 0;                  // the links the search followed
    };
    Falls ReferenceFalls() {
        world().SyncTransforms();
        const int ballLayer = BallLayer();
        std::map<const Ball*, std::vector<Ball*>> relinked;
        std::vector<Ball*> tagged;
        for (eng::Object* o : engine().FindWithTag("Ball")) {
            Ball* b = Ball::Of(o);
            if (!b) continue;
            tagged.push_back(b);
            if (o->Layer() == ballLayer) relinked[b] = ReferenceLinks(b);
        }
        auto linksOf = [&](Ball* b) {
            if (auto it = relinked.find(b); it != relinked.end()) return it->second;
            std::vector<Ball*> kept;  // a bubble the pass does not re-link keeps its links
            for (const auto& near : b->nearBalls) kept.push_back(near.Get());
            return kept;
        };
        auto countOf = [&](Ball* b) {
            auto it = relinked.find(b);
            return it != relinked.end() ? static_cast<int>(it->second.size()) : b->countNEarBalls;
        };
        const float ceilingY = session().TopBorder->Position().y;
        std::set<const Ball*> fallen, control, inWorking;
        std::vector<Ball*> controlOrder, working;
        std::vector<uint64_t> order;
        std::set<uint64_t> handed;
        int steps = 0;
        auto clearWorking = [&] {
            for (Ball* w : working)
                if (control.insert(w).second) controlOrder.push_back(w);
            working.clear();
            inWorking.clear();
        };
        std::function<bool(Ball*)> search = [&](Ball* b) {
            const eng::Vec2 here = b->Position();
            if (ceilingY - here.y <= kCeilingReach || control.count(b)) {
                clearWorking();
                return true;
            }
            if (inWorking.insert(b).second) working.push_back(b);
            for (Ball* near : linksOf(b)) {
                if (!near || near == b || fallen.count(near) || near->object().Layer() != ballLayer) continue;
                const float distance = eng::Vec2::Distance(here, near->Position());
                if (distance <= 0 || distance > kLinkReach || inWorking.count(near)) continue;
                ++steps;
                if (search(near)) return true;
            }
            return false;
        };
        size_t handedOver = 0;
        for (Ball* b : tagged) {
            if (control.count(b)) continue;
            if (countOf(b) > Ball::kMaxSearchedNeighbours || b->falling || fallen.count(b) || b->Enabled())
                continue;
            search(b);
            if (working.empty()) {
                handedOver = 0;
                continue;
            }
            for (size_t i = handedOver; i < working.size(); ++i) {
                Ball* f = working[i];
                if (handed.insert(f->object().Id()).second) order.push_back(f->object().Id());
                if (!f->Destroyed()) fallen.insert(f);
            }
            handedOver = working.size();
        }
        std::vector<uint64_t> hanging;
        for (const Ball* b : controlOrder) hanging.push_back(b->object().Id());
        return {order, hanging, steps};
    }

    // ---- the comparisons; each returns false with a failure naming the seed ----

    bool CompareLinks(uint32_t seed, const char* when) {
        session().connectNearBallsGlobal();
        world().SyncTransforms();
        const int ballLayer = BallLayer();
        for (eng::Object* o : engine().FindWithTag("Ball")) {
            Ball* b = Ball::Of(o);
            if (!b || o->Layer() != ballLayer) continue;
            const std::vector<uint64_t> expected = Ids(ReferenceLinks(b));
            if (Ids(b->nearBalls) != expected || b->countNEarBalls != static_cast<int>(expected.size())) {
                ADD_FAILURE() << "seed " << seed << " " << when << ": neighbour links of bubble " << o->Id()
                              << " differ";
                return false;
            }
        }
        return true;
    }

    bool CompareQueries(uint32_t seed, const std::vector<Ball*>& placed) {
        world().SyncTransforms();
        ball_grid::BallGrid grid;
        grid.Build(engine());
        std::vector<Ball*> fromGrid;
        for (Ball* b : placed) {
            for (float radius : {0.1f, 0.2f, 0.5f, 1.0f}) {
                grid.Overlap(b->Position(), radius, fromGrid);
                if (Ids(fromGrid) != Ids(ReferenceOverlap(b->Position(), radius))) {
                    ADD_FAILURE() << "seed " << seed << ": circle " << radius << " around bubble "
                                  << b->object().Id() << " differs";
                    return false;
                }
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
            grid.Overlap(cell->Position(), 0.1f, fromGrid);
            if (Ids(fromGrid) != Ids(ReferenceOverlap(cell->Position(), 0.1f))) {
                ADD_FAILURE() << "seed " << seed << ": circle around a cell differs";
                return false;
            }
        }
        return true;
    }

    bool CompareFalls(uint32_t seed) {
        const Falls expected = ReferenceFalls();
        session().destroyingBalls.Clear();
        session().DropUnsupportedBalls();
        if (Ids(session().destroyingBalls.Items()) != expected.fallen) {
            ADD_FAILURE() << "seed " << seed << ": the bubbles let fall (or their order) differ";
            return false;
        }
        if (Ids(session().controlArray.Items()) != expected.hanging ||
            session().arraycounter != expected.steps) {
            ADD_FAILURE() << "seed " << seed << ": the support search went another way";
            return false;
        }
        return true;
    }

    // One board: links, queries, a change, links again (some kept from the first pass), the falls.
    bool CompareBoard(uint32_t seed, std::mt19937& rng, int rows) {
        std::vector<Ball*> placed = RandomBoard(rng, rows);
        bool same = CompareLinks(seed, "first pass") && CompareQueries(seed, placed);
        if (same) {
            ChangeBoard(rng, placed, rows);
            same = CompareLinks(seed, "after a change") && CompareFalls(seed);
        }
        ClearBoard(placed);
        return same;
    }
};

TEST_F(BallGridTest, AnswersAsThePhysicsQueryOnRandomSmallBoards) {
    for (uint32_t seed = 1; seed <= 1500; ++seed) {
        std::mt19937 rng(seed);
        if (!CompareBoard(seed, rng, 1 + static_cast<int>(rng() % 8))) return;
    }
}

TEST_F(BallGridTest, AnswersAsThePhysicsQueryOnRandomFullBoards) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        std::mt19937 rng(seed * 7919u);
        if (!CompareBoard(seed, rng, 70)) return;
    }
}

TEST_F(BallGridTest, LinksKeptFromAnEarlierPassFollowABubbleThatMoved) {
    Ball* a = Place(3, 3, code::kBlue);
    Ball* b = Place(3, 4, code::kBlue);
    session().connectNearBallsGlobal();
    ASSERT_EQ(Ids(a->nearBalls), Ids(std::vector<Ball*>{b}));
    b->object().SetPosition(b->object().Position() + eng::Vec2{1.0f, 0});  // out of a's reach
    session().connectNearBallsGlobal();
    EXPECT_TRUE(a->nearBalls.empty()) << "a link kept after its bubble left";
    b->object().SetPosition(b->object().Position() - eng::Vec2{1.0f, 0});
    Ball* c = Place(3, 2, code::kBlue);
    session().connectNearBallsGlobal();
    EXPECT_EQ(Ids(a->nearBalls), Ids(std::vector<Ball*>{b, c})) << "links in creation order";
}

TEST_F(BallGridTest, IsASnapshotUntilBuiltAgain) {
    Ball* a = Place(3, 3, code::kBlue);
    Place(3, 4, code::kBlue);
    ball_grid::BallGrid grid;
    grid.Build(engine());
    std::vector<Ball*> hits;
    EXPECT_EQ(grid.Overlap(a->Position(), 0.5f, hits), 2u);
    EXPECT_EQ(grid.Overlap(a->Position(), -1.0f, hits), 0u) << "a negative radius finds nothing";
    EXPECT_EQ(grid.Overlap({1e30f, 0}, 0.5f, hits), 0u) << "far outside the board nothing is found";
    Place(3, 2, code::kBlue);
    EXPECT_EQ(grid.Overlap(a->Position(), 0.5f, hits), 2u) << "a bubble placed later is not seen";
    grid.Build(engine());
    EXPECT_EQ(grid.Overlap(a->Position(), 0.5f, hits), 3u);
}

TEST_F(BallGridTest, AnEmptyBoardFindsNothing) {
    ball_grid::BallGrid grid;
    grid.Build(engine());
    std::vector<Ball*> hits;
    EXPECT_EQ(grid.Size(), 0u);
    EXPECT_EQ(grid.Overlap({0, 0}, 5.0f, hits), 0u);
}

TEST_F(BallGridTest, ThePhysicsSnapshotAnswersAsTheWorld) {
    Ball* a = Place(3, 3, code::kBlue);
    Place(3, 4, code::kBlue);
    eng::OverlapGrid grid;
    ball_grid::Build(engine(), grid);
    std::vector<eng::Ref<eng::Collider>> hits;
    EXPECT_EQ(grid.OverlapCircle(a->Position(), 0.5f, hits), 2u);
    EXPECT_EQ(grid.OverlapCircle({1e30f, 0}, 0.5f, hits), 0u);
}

}  // namespace
