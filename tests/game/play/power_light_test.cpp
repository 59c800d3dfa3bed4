// Bubbles tagged "light" next to a matched bubble clear their row while the session is Playing.

#include "power_fixture.h"

namespace {

// Tags one bubble of row 3, puts a shot beside it and counts the row's bursts through eng::Ref
// handles taken before checkNearestColor runs. The same board loses the row while Playing and
// keeps it in BlockedGame.
class PowerLight : public PowerTest {};

TEST_F(PowerLight, ALightNextToAMatchedBubbleClearsItsRow) {
    struct Case {
        GameState state;
        bool clears;
    };
    for (const Case& c : {Case{GameState::Playing, true}, Case{GameState::BlockedGame, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        BuildPower();
        FillRows(0, 3);
        At(3, 5)->object().SetTag("light");
        std::vector<eng::Ref<Ball>> row;
        for (int col = 0; col < creatorBall::columns; ++col) row.emplace_back(At(3, col));
        // FillRows places no orange, so a colour group cannot explain the burst.
        Ball* shot = Place(4, 5, code::kOrange);
        const eng::Ref<Ball> shotRef(shot);
        session().connectNearBallsGlobal();
        GameEvent::Instance->gameStatus = c.state;
        shot->checkNearestColor();
        Advance(1.0);
        EXPECT_EQ(BurstCount(row), c.clears ? creatorBall::columns : 0);
        EXPECT_EQ(Burst(shotRef), c.clears) << "the matched bubble goes with the light";
    }
}

}  // namespace
