#pragma once
// Shared set-up for the boost and power-up tests: the board part of the game scene with the power-up
// part (boost buttons, lamps, popups, effect templates), an empty fixture level that offers every
// power-up, the session Playing, and helpers that fill rows of the field and follow bursts.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/board/board_fixture.h"
#include "play/boost.h"
#include "play/boost_variables.h"
#include "play/lamp.h"
#include "progress/init_script.h"
#include "scenes/game_powerups.h"

// An empty field of 15 rows that offers all four power-ups (tests/fixtures/levels/Levels).
constexpr int kPowerLevel = 240;

class PowerTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        BoostVariables::ResetBoosts();
        InitScript::ResetState();
    }
    void TearDown() override {
        BoostVariables::ResetBoosts();
        InitScript::ResetState();
        BoardTest::TearDown();
    }

    // Loads the board and the power-up part with fixture level `level`; every power-up is offered and the
    // session is Playing.
    void BuildPower(int level = kPowerLevel) {
        engine().store().SetInt("OpenLevel", level);
        engine().RegisterScene("power_test", [](eng::Engine& e, eng::Scene& scene) {
            game_board::BuildBoard(e, scene);
            game_powerups::BuildPowerups(e, scene);
        });
        ASSERT_TRUE(engine().LoadScene("power_test"));
        Frames(1);
        ASSERT_TRUE(creatorBall::Instance) << "no board builder";
        ASSERT_TRUE(board().built);
        SettleField();
        ASSERT_EQ(LevelData::powerups, (std::array<int, 4>{1, 1, 1, 1})) << "the level offers every power-up";
        GameEvent::SetStatus(GameState::Playing);
        Frames(1);
    }

    // Fills rows `first`..`last` with plain bubbles whose colours never make a group of three, and links
    // them.
    std::vector<eng::Ref<Ball>> FillRows(int first, int last) {
        static constexpr int kColours[] = {code::kBlue, code::kGreen, code::kRed, code::kViolet,
                                           code::kYellow};
        std::vector<eng::Ref<Ball>> placed;
        for (int r = first; r <= last; ++r)
            for (int c = 0; c < creatorBall::columns; ++c)
                placed.emplace_back(Place(r, c, kColours[(c + 2 * r) % 5]));
        session().connectNearBallsGlobal();
        return placed;
    }
    // Replaces the bubble of cell (row, col) by one of catalogue code `cellCode`.
    Ball* Replace(int row, int col, int cellCode) {
        if (Ball* old = At(row, col)) {
            engine().Destroy(&old->object());
            Cell(row, col)->Busy(nullptr);
        }
        Ball* ball = Place(row, col, cellCode);
        Frames(1);
        session().connectNearBallsGlobal();
        return ball;
    }
    // A bubble counts as burst once bursting began or its object is gone.
    static bool Burst(const eng::Ref<Ball>& b) { return !b || b->destroyStarted; }
    static int BurstCount(const std::vector<eng::Ref<Ball>>& balls) {
        int n = 0;
        for (const eng::Ref<Ball>& b : balls) n += Burst(b) ? 1 : 0;
        return n;
    }
    // Active objects called `name`.
    int CountNamed(const std::string& name) {
        int n = 0;
        for (eng::Object* o : engine().AllObjects())
            if (o->Name() == name && o->ActiveInHierarchy() && !o->Destroying()) ++n;
        return n;
    }
    template <typename T>
    T* Component(const std::string& objectName) {
        eng::Object* o = engine().Find(objectName);
        return o ? o->Get<T>() : nullptr;
    }

    int calls_ = 0;
    Ball::Callback Count() {
        return [this] { ++calls_; };
    }
};
