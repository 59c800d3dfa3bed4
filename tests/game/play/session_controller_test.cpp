// The session controller's smaller rules: combo sounds, camera size, the utility timer, the swap hint,
// stars and progress, the thrower character.

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "game/play/session_fixture.h"
#include "play/char_anim.h"
#include "play/progress_bar_script.h"

namespace {

// Covers session rules that do not depend on a full turn. Most tests load a level, change one
// input such as the score, the move limit, the game status or a stored setting, then advance time
// and read the result from the session or the object it drives. The combo rule runs once per
// ComboCase, and the camera formula is called as a plain function without a scene.
struct ComboCase {
    int count;
    std::vector<std::string> clips;
};

// GoogleTest finds this overload by the argument's type and prints the count when a case fails.
void PrintTo(const ComboCase& c, std::ostream* os) {
    *os << "combo " << c.count;
}

class SessionComboTest : public SessionTest, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(SessionComboTest, ComboCountPlaysItsClips) {
    LoadAndPlay(fixture_level::kPets);
    // The overload with an argument stores the count and plays the clips; the one without reads it
    // back. Zero and -2 are stored as given and stay silent, while counts above 5 play combo_5 and
    // then combo_4.
    session().ComboCount(GetParam().count);
    EXPECT_EQ(session().ComboCount(), GetParam().count);
    EXPECT_EQ(sounds, GetParam().clips);
}

INSTANTIATE_TEST_SUITE_P(Counts, SessionComboTest,
                         ::testing::Values(ComboCase{0, {}}, ComboCase{-2, {}}, ComboCase{1, {"combo_1"}},
                                           ComboCase{2, {"combo_2"}}, ComboCase{5, {"combo_5"}},
                                           ComboCase{6, {"combo_5", "combo_4"}},
                                           ComboCase{11, {"combo_5", "combo_4"}}),
                         [](const auto& info) {
                             // Test names may not contain a minus sign, so -2 becomes "Minus2" and
                             // 5 becomes "Combo5".
                             const int n = info.param.count;
                             return n < 0 ? "Minus" + std::to_string(-n) : "Combo" + std::to_string(n);
                         });

TEST(SessionCamera, SizeFollowsTheScreenShape) {
    struct Case {
        float w, h, size;
    };
    // The ratio is height over width, rounded to two decimals: 2048 / 1536 gives 1.33 and a size
    // of 9 * 1.33 / 1.78, about 6.72. At 1.35 the factor is already 7.5, which gives about 5.69,
    // so the size drops at that step although the screen is taller. A zero width must not be
    // divided by and gives 7.5.
    const Case cases[] = {
        {1080, 1920, 7.5f},                  // r = 1.78
        {1536, 2048, 9.0f * 1.33f / 1.78f},  // r = 1.33
        {1080, 2400, 7.5f * 2.22f / 1.78f},  // r = 2.22
        {1000, 1350, 7.5f * 1.35f / 1.78f},  // r = 1.35 is already tall
        {0, 0, 7.5f},                        // no screen yet
    };
    for (const Case& c : cases)
        EXPECT_NEAR(mainscript::GameCameraSize(c.w, c.h), c.size, 1e-4f) << c.w << " x " << c.h;
}

TEST_F(SessionTest, TheGameCameraIsSizedWhenTheControllerIsEnabled) {
    Load(fixture_level::kPets);
    eng::Camera* camera = eng::Camera::Main(engine());
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->orthographicSize, 7.5f, 1e-4f);
    camera->aspect = 0;
    input_->SetScreenSize(1536, 2048);
    // The sizing done on enabling used the earlier screen, so it is run again for the new shape.
    session().SetupGameCamera();
    EXPECT_NEAR(camera->orthographicSize, 9.0f * 1.33f / 1.78f, 1e-4f);
}

TEST_F(SessionTest, ExtraTimerWaitsThenCallsOrCallsThenWaits) {
    LoadAndPlay(fixture_level::kPets);
    int calls = 0;
    // With false the routine waits first, so the count is still 0 right after the start.
    eng::RoutineHandle later =
        session().StartRoutine(session().ExtraTimer(0.5f, false, [&calls] { ++calls; }));
    EXPECT_EQ(calls, 0);
    Advance(0.6);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(later.Running());
    // With true the callback runs inside StartRoutine, before any time passes. The routine then
    // keeps running for its half second and must not call again.
    eng::RoutineHandle first =
        session().StartRoutine(session().ExtraTimer(0.5f, true, [&calls] { ++calls; }));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(first.Running());
    Advance(0.6);
    EXPECT_FALSE(first.Running());
    EXPECT_EQ(calls, 2);
}

TEST_F(SessionTest, TheSwapHintShowsWhileASwapIsAllowed) {
    LoadAndPlay(fixture_level::kPets);
    eng::Object* arrows = session().arrows.Get();
    ASSERT_NE(arrows, nullptr);
    Advance(0.2);
    EXPECT_TRUE(arrows->ActiveSelf());
    // A swap needs more than one move left.
    LevelData::LimitAmount(1);
    Advance(0.2);
    EXPECT_FALSE(arrows->ActiveSelf()) << "one move left: no swap";
    // Moves are restored first, so that the pause is the only reason for the hint to hide.
    LevelData::LimitAmount(5);
    holder().GameStatus(GameState::Pause);
    Advance(0.2);
    EXPECT_FALSE(arrows->ActiveSelf()) << "not Playing";
}

TEST_F(SessionTest, StarsAndProgressFollowTheScore) {
    LoadAndPlay(fixture_level::kPets);  // stars at 10, 2000 and 3000
    ProgressBarScript* bar = ProgressBarScript::Instance.Get();
    ASSERT_NE(bar, nullptr);
    // 2100 passes the marks at 10 and 2000 but not 3000, which gives two stars. The bar measures
    // against the last mark: 2100 / 3000 = 0.7.
    mainscript::Score(2100);
    Frames(1);
    EXPECT_EQ(session().stars, 2);
    EXPECT_NEAR(bar->Target(), 0.7f, 1e-4f);
    EXPECT_TRUE(session().starsObject[0]->ActiveSelf());
    EXPECT_TRUE(session().starsObject[1]->ActiveSelf());
    EXPECT_FALSE(session().starsObject[2]->ActiveSelf());
    mainscript::Score(0);
    Frames(1);
    EXPECT_EQ(session().stars, 2) << "stars are never lowered";
    // 4000 / 3000 would be above 1, so the bar's target is capped at 1.
    mainscript::Score(4000);
    Frames(1);
    EXPECT_EQ(session().stars, 3);
    EXPECT_FLOAT_EQ(bar->Target(), 1.0f);
}

TEST_F(SessionTest, TheThrowerFollowsTheSessionAndTheLaunches) {
    LoadAndPlay(fixture_level::kPets);
    CharAnim* thrower = engine().FindComponent<CharAnim>();
    ASSERT_NE(thrower, nullptr);
    eng::Animator* anim = thrower->anim.Get();
    ASSERT_NE(anim, nullptr);
    Frames(1);
    EXPECT_TRUE(anim->GetBool(CharAnim::kIdle));
    EXPECT_TRUE(anim->IsInState("Idle"));
    // Invoking the event imitates a launch without firing a bubble. The throw ends by itself
    // within 0.6 seconds.
    Ball::OnThrew.Invoke();
    Frames(1);
    EXPECT_TRUE(anim->IsInState("Throw"));
    Advance(0.6);
    EXPECT_TRUE(anim->IsInState("Idle"));
    // The idle flag drops as soon as the status changes, whereas the animator needs a frame to
    // enter the Win state below.
    holder().GameStatus(GameState::OutOfMoves);
    EXPECT_FALSE(anim->GetBool(CharAnim::kIdle));
    holder().GameStatus(GameState::WinBanner);
    Frames(1);
    EXPECT_TRUE(anim->IsInState("Win"));
}

TEST_F(SessionTest, TheSessionStartStoresWonAndReadsNoSound) {
    // Both values must be in the store before the level loads, because the session start resets
    // one and reads the other.
    engine().store().SetInt("Won", 1);
    engine().store().SetInt("noSound", 1);
    Load(fixture_level::kPets);
    Frames(1);
    EXPECT_EQ(engine().store().GetInt("Won"), 0);
    EXPECT_TRUE(session().noSound);
    EXPECT_FLOAT_EQ(session().audioVolume, 0.0f);
    EXPECT_EQ(session().currentLevel, fixture_level::kPets);
}

}  // namespace
