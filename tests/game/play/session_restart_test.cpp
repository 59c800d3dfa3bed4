// A new session starts clean: what the previous level left in the controller's static tables (its colours
// in play, a launcher hold) does not reach the next one.
#include "game/play/session_fixture.h"

namespace {

using SessionRestartTest = SessionTest;

TEST_F(SessionRestartTest, TheFirstLauncherBubblesTakeThisLevelsColoursNotTheLastLevels) {
    // Left over from a previous level: orange was the only colour in play, and the launcher was held.
    mainscript::colorsDict = {{0, ItemColor::ORANGE}};
    Square::waitForAnim = true;
    LoadAndPlay(fixture_level::kPets);
    std::set<ItemColor> level;
    for (const auto& [key, colour] : LevelData::colorsDict) level.insert(colour);
    ASSERT_FALSE(level.count(ItemColor::ORANGE)) << "the fixture level deals no orange";
    ASSERT_TRUE(RunUntil(
        [&] {
            eng::Object* slot = engine().Find("boxCatapult");
            return slot && slot->Get<Square>()->Busy() && slot->Get<Square>()->Busy()->newBall;
        },
        5.0))
        << "the launcher deals (it is not held by the last level's hold)";
    const Ball* first = engine().Find("boxCatapult")->Get<Square>()->Busy();
    EXPECT_TRUE(level.count(first->Color())) << "dealt " << static_cast<int>(first->Color());
}

}  // namespace
