// The moves label warns when the moves run low during a turn, not in menus.
#include "engine/anim/animator.h"
#include "game/play/session_fixture.h"

namespace {

using MovesWarningTest = SessionTest;

TEST_F(MovesWarningTest, FewMovesSpentByAShotStartTheWarningButNotInAMenu) {
    LoadAndPlay(fixture_level::kPets);
    eng::Animator* anim = engine().Find("Moves")->Get<eng::Animator>();
    ASSERT_NE(anim, nullptr);

    holder().GameStatus(GameState::Pause);
    LevelData::LimitAmount(5);
    Frames(2);
    EXPECT_FALSE(anim->IsInState("Warning")) << "no warning while a menu is open";

    holder().GameStatus(GameState::BlockedGame);  // a shot is on its way and has spent a move
    LevelData::LimitAmount(4);
    Frames(2);
    EXPECT_TRUE(anim->IsInState("Warning"));
    Advance(1.5);
    EXPECT_TRUE(anim->IsInState("Low")) << "after beating, the label stays red";
}

}  // namespace
