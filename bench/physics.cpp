// Physics costs on a full board: one fixed step with 800 static circles (a hex grid of 70 rows x 11 columns
// plus wall posts) and 50 falling circles; the circle overlaps of a whole-board neighbour search; board
// moves.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"

namespace eng {
namespace {

constexpr int kRows = 70;
constexpr int kColumns = 11;
constexpr float kCell = 0.67f;     // distance between neighbouring bubble centres
constexpr float kRowStep = 0.58f;  // kCell * sin 60°
constexpr float kBubbleRadius = 0.33f;
constexpr int kWallPosts = 30;  // 770 cells + 30 posts = 800 static bodies
constexpr int kFalling = 50;
constexpr int kRespawnSteps = 100;  // falling bubbles start again from the top every 2 s

EngineConfig ManualClock() {
    EngineConfig c;
    c.manualClock = true;
    return c;
}

// The grid hangs under one parent object, so moving that parent shifts all 800 static bodies. The
// pointers refer to things created through `engine` and are of use only while this Board lives.
struct Board {
    Board() : engine(ManualClock()) {
        world = engine.AddSubsystem<PhysicsWorld>();
        grid = engine.CreateObject("grid");
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                Object* cell = engine.CreateObject("cell", grid);
                // Odd rows shift right by half a cell, and rows go downwards: row 1, column 0 sits
                // at (0.335, -0.58).
                cell->SetLocalPosition({c * kCell + (r % 2 ? kCell / 2 : 0), -r * kRowStep});
                cell->Add<CircleCollider>(kBubbleRadius);
                // World positions as built; they are not refreshed when the grid moves.
                cells.push_back(cell->Position());
            }
        for (int i = 0; i < kWallPosts; ++i) {
            Object* post = engine.CreateObject("post", grid);
            // Posts go in pairs at one height, even ones right of the cells at x = 7.87, odd ones
            // left at -0.8; the 15 pairs reach down to y = -37.8.
            post->SetLocalPosition({i % 2 ? -0.8f : kColumns * kCell + 0.5f, -(i / 2) * 2.7f});
            post->Add<BoxCollider>(Vec2{0.2f, 2.6f});
        }
    }

    void AddFalling() {
        for (int i = 0; i < kFalling; ++i) {
            Object* b = engine.CreateObject("falling");
            b->Add<CircleCollider>(0.3f);
            falling.push_back(b->Add<Rigidbody>());
        }
        Respawn();
    }

    // Needs `falling` to be filled, since it indexes kFalling entries.
    void Respawn() {
        for (int i = 0; i < kFalling; ++i) {
            Object& o = falling[i]->object();
            // Five rows of ten, all above the grid's top row: number 37 starts at (5.2, 4.4).
            o.SetPosition({(i % 10) * 0.7f + 0.3f, 2.0f + (i / 10) * 0.8f});
            // Without this a bubble would start again with the speed of its last fall.
            falling[i]->SetVelocity({0, 0});
        }
    }

    Engine engine;
    PhysicsWorld* world = nullptr;
    Object* grid = nullptr;
    std::vector<Vec2> cells;
    std::vector<Rigidbody*> falling;
};

void BM_StepStaticGrid(benchmark::State& state) {
    Board board;
    for (auto _ : state) board.world->FixedStep(board.engine, 0.02f);
}
BENCHMARK(BM_StepStaticGrid);

void BM_StepStaticGridWith50Falling(benchmark::State& state) {
    Board board;
    board.AddFalling();
    int steps = 0;
    for (auto _ : state) {
        board.world->FixedStep(board.engine, 0.02f);
        if (++steps % kRespawnSteps == 0) {
            state.PauseTiming();
            board.Respawn();
            board.world->FixedStep(board.engine, 0.02f);  // the teleport's own step is not the subject
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_StepStaticGridWith50Falling);

void BM_StepAfterMovingTheGrid(benchmark::State& state) {
    Board board;
    float y = 0;
    for (auto _ : state) {
        // Climbs in steps of 0.01 until it passes 1, then drops back to 0, so the grid has a new
        // position before every step.
        y = y > 1.0f ? 0.0f : y + 0.01f;  // the board scrolls a little every step
        board.grid->SetPosition({0, y});
        board.world->FixedStep(board.engine, 0.02f);
    }
}
BENCHMARK(BM_StepAfterMovingTheGrid);

void BM_Overlap770Neighbourhoods(benchmark::State& state) {
    Board board;
    board.world->FixedStep(board.engine, 0.02f);
    uint32_t mask = Layers::kAll;
    std::vector<Ref<Collider>> found;
    size_t total = 0;
    for (auto _ : state) {
        // A radius of 0.5 reaches the adjacent circles (0.5 + 0.33 > 0.67) but not the next ring,
        // about 1.16 away, so an inner cell touches seven: itself and six neighbours.
        for (Vec2 c : board.cells) total += board.world->OverlapCircle(c, 0.5f, mask, found);
        benchmark::DoNotOptimize(total);
    }
    state.counters["found_per_query"] =
        static_cast<double>(total) / (static_cast<double>(state.iterations()) * board.cells.size());
}
BENCHMARK(BM_Overlap770Neighbourhoods)->Unit(benchmark::kMicrosecond);

void BM_RaycastAllAcrossTheGrid(benchmark::State& state) {
    Board board;
    board.world->FixedStep(board.engine, 0.02f);
    for (auto _ : state) {
        // The slanted ray enters at the top and drifts right by 0.1 per unit down, leaving the
        // cells on the right near y = -34.
        auto hits = board.world->RaycastAll({3.5f, 5.0f}, {0.1f, -1.0f}, 1000.0f);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_RaycastAllAcrossTheGrid)->Unit(benchmark::kMicrosecond);

void BM_RaycastNearestIntoTheGrid(benchmark::State& state) {
    Board board;
    board.world->FixedStep(board.engine, 0.02f);
    for (auto _ : state) {
        // The same ray, but it only needs the first hit, which lies in the top row near x = 4.
        auto hit = board.world->Raycast({3.5f, 5.0f}, {0.1f, -1.0f}, 1000.0f);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_RaycastNearestIntoTheGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eng
