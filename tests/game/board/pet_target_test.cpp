// Level targets: freed pets are counted once whether they pop or fall; completion needs a star.

#include <algorithm>
#include <set>

#include "board/target_counter.h"
#include "board_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "sound/sound_base.h"

namespace {

// Frees pets on small fixture levels, by a burst or by a fall, and checks that each adds one to
// the target count and brings a Cub character with its own picture, voice and landing place.
// BuildPets sets up the board and keeps references to the two pets, and ShootRedRow then takes
// away the row they hang from. The tests read the results from the static LevelData, from the
// characters found in the engine and from the clips noted by the OnPlayed listener. That listener
// captures the fixture, so TearDown removes it first.
class PetTargetTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        SoundBase::Ensure(engine());  // the board part alone has no sound bank of its own
        soundId_ = SoundBase::OnPlayed.Add([this](std::string_view c) { sounds_.emplace_back(c); });
    }
    void TearDown() override {
        SoundBase::OnPlayed.Remove(soundId_);
        BoardTest::TearDown();
    }
    void BuildPets(int level) {
        Build(level);
        SettleField();
        GameEvent::SetStatus(GameState::Playing);
        redPet_ = At(1, 1);
        greenPet_ = At(2, 1);
        ASSERT_TRUE(redPet_ && greenPet_);
    }
    // A red shot next to the red row bursts the row and the red pet; the green pet then hangs from nothing.
    void ShootRedRow() {
        Ball* shot = Place(0, 4, code::kRed);
        shot->DestroyMatchColors();
        // The clock test keeps the run going until engine time has passed 2, even if the
        // detachment ends sooner, which leaves time for the pets' flights. It compares the
        // engine's own time, not the time since the shot.
        ASSERT_TRUE(
            RunUntil([this] { return !session().DetachmentRunning() && engine().clock().Time() > 2; }, 5));
    }
    std::vector<Cub*> Characters() { return engine().FindComponents<Cub>(); }
    // The body pictures of the pet characters, sorted.
    std::vector<std::string> Bodies() {
        std::vector<std::string> bodies;
        for (const Cub* c : Characters()) bodies.push_back(c->heroBody->art);
        std::sort(bodies.begin(), bodies.end());
        return bodies;
    }

    // These references test false once the engine has removed the pet, which is how the tests see
    // that it is gone; a raw pointer could not tell them.
    eng::Ref<Ball> redPet_, greenPet_;
    std::vector<std::string> sounds_;

private:
    eng::ListenerId soundId_ = 0;
};

TEST_F(PetTargetTest, PetsAreMarkedAndCountedOnceWhetherTheyPopOrFall) {
    BuildPets(fixture_level::kPets);
    EXPECT_TRUE(redPet_->isTarget);
    EXPECT_TRUE(greenPet_->isTarget);
    EXPECT_EQ(LevelData::GetTotalTargetCount(), 2);
    ShootRedRow();
    EXPECT_EQ(LevelData::GetTargetCount(), 2);
    EXPECT_FALSE(redPet_) << "a freed pet is removed after its flight";
    EXPECT_FALSE(greenPet_);
}

TEST_F(PetTargetTest, APetCaughtWhileFallingIsNotCountedAgain) {
    BuildPets(fixture_level::kPets);
    Ball* green = greenPet_.Get();
    // Destroying the red pet's object directly adds nothing to the count, so the 1 expected below
    // comes from the green pet alone.
    engine().Destroy(&At(1, 1)->object());
    Frames(1);
    BallList fall;
    fall.Add(green);
    session().FallBalls(fall);
    // No frame has run since FallBalls, so the pet is counted when its fall starts, not when it
    // lands.
    EXPECT_EQ(LevelData::GetTargetCount(), 1);
    green->destroy(true);  // what a pot does with a falling bubble
    green->StartFall();
    EXPECT_EQ(LevelData::GetTargetCount(), 1);
}

TEST_F(PetTargetTest, TheCharacterShowsItsOwnPetsColour) {
    BuildPets(fixture_level::kPets);
    ShootRedRow();
    const std::vector<Cub*> cubs = Characters();
    ASSERT_EQ(cubs.size(), 2u);
    std::vector<std::string> bodies;
    for (const Cub* c : cubs) bodies.push_back(c->heroBody->art);
    // This list is not sorted, unlike the one from Bodies, so it also checks that the red pet's
    // character is found before the green one's.
    EXPECT_EQ(bodies, (std::vector<std::string>{"cub_red", "cub_green"}));
}

// Regression: two pets freed in the same pass landed as two characters of the second pet's colour, as
// each character read the shared colour only when it started, after both flights had set it.
TEST_F(PetTargetTest, TwoPetsFallingInOnePassEachShowTheirOwnColour) {
    Build(fixture_level::kTwoHangingPets);
    SettleField();
    GameEvent::SetStatus(GameState::Playing);
    ASSERT_EQ(At(1, 0)->Color(), ItemColor::GREEN);
    ASSERT_EQ(At(1, 2)->Color(), ItemColor::BLUE);
    Place(0, 4, code::kRed)->DestroyMatchColors();
    ASSERT_TRUE(RunUntil([this] { return Characters().size() == 2; }, 5))
        << "both pets fall once the reds burst";
    // The wait stops as soon as both characters exist, so one more frame runs before their
    // pictures are read.
    Frames(1);
    EXPECT_EQ(Bodies(), (std::vector<std::string>{"cub_blue", "cub_green"}));
    EXPECT_EQ(LevelData::GetTargetCount(), 2);
}

TEST_F(PetTargetTest, EachCharacterSqueaksWithPopsAndABabyClip) {
    BuildPets(fixture_level::kPets);
    ShootRedRow();
    const std::vector<Cub*> cubs = Characters();
    ASSERT_EQ(cubs.size(), 2u);
    std::vector<std::string> voices;
    // Other sounds of the turn are dropped but the order is kept, so each "pops" must be followed
    // by the clip of the same character. Searching backwards from position 0 can match only at the
    // start, which makes rfind a prefix test.
    for (const std::string& clip : sounds_)
        if (clip == "pops" || clip.rfind("baby_", 0) == 0) voices.push_back(clip);
    EXPECT_EQ(voices, (std::vector<std::string>{"pops", cubs[0]->audioClip, "pops", cubs[1]->audioClip}));
    for (const Cub* c : cubs)
        EXPECT_NE(std::find(SoundBase::Instance->baby.begin(), SoundBase::Instance->baby.end(), c->audioClip),
                  SoundBase::Instance->baby.end())
            << c->audioClip;
}

TEST_F(PetTargetTest, TheVoiceIsDrawnFromEveryBabyClip) {
    Build(fixture_level::kPets);
    // If the three clips are equally likely, the chance that 60 draws miss a given one is
    // (2/3)^60, less than one in ten billion.
    for (int i = 0; i < 60; ++i) engine().Instantiate("cub_character", {0, 0});
    Frames(1);
    std::set<std::string> voices;
    for (const Cub* c : Characters()) voices.insert(c->audioClip);
    EXPECT_EQ(voices, (std::set<std::string>{"baby_1", "baby_2", "baby_3"}));
}

TEST_F(PetTargetTest, CharactersLandInTheirArea) {
    BuildPets(fixture_level::kPets);
    ShootRedRow();
    Advance(2.5);
    for (const Cub* c : Characters()) {
        EXPECT_TRUE(c->landed);
        const eng::Vec2 at = c->object().Position();
        EXPECT_EQ(at, c->targetPos);
        EXPECT_TRUE(at.x >= 0.9f && at.x <= 3.08f && at.y >= -3.5f && at.y <= -2.7f);
        EXPECT_TRUE(c->shadow->ActiveSelf());
        EXPECT_FALSE(c->parachute->ActiveSelf());
        // The order grows to the right and downwards, as y is negative in the whole area. At (2,
        // -3) it is 30 + 2 + 20 = 52; the cast drops any fraction.
        const int order = static_cast<int>(std::fabs(10 * at.y) + 2 + 10 * at.x);
        EXPECT_EQ(c->heroBody->sortingOrder, order);
    }
}

TEST_F(PetTargetTest, CompletionWaitsForTheFirstStar) {
    BuildPets(fixture_level::kPetsHighStar);
    ShootRedRow();
    EXPECT_EQ(LevelData::GetTargetCount(), 2);
    EXPECT_FALSE(LevelData::CheckTargetComplete()) << "every pet is free but the score is below star1";
    // Only the score changes between the two completion checks. No further pet is freed, so the
    // missing star alone held the goal back.
    mainscript::Score(5000);
    Frames(1);
    EXPECT_TRUE(LevelData::CheckTargetComplete());
}

TEST_F(PetTargetTest, ACompletedGoalCountsNoFurtherFlight) {
    BuildPets(fixture_level::kPets);
    mainscript::Score(100);
    // Fills the count by hand while both pets are still on the board. If the pet destroyed below
    // were counted too, the result would be 3.
    LevelData::AddTargetCount(2);
    Frames(1);
    ASSERT_TRUE(LevelData::CheckTargetComplete());
    greenPet_->destroy();
    EXPECT_EQ(LevelData::GetTargetCount(), 2);
}

TEST_F(PetTargetTest, TheCounterShowsCountOverTotal) {
    BuildPets(fixture_level::kPets);
    const eng::TextRenderer* label = engine().Find("TargetCounter")->Get<eng::TextRenderer>();
    EXPECT_EQ(label->text, "0/2");
    ShootRedRow();
    EXPECT_EQ(label->text, "2/2");
    // The icon is the blue picture although the freed pets were red and green, so it does not
    // follow their colours.
    EXPECT_EQ(engine().Find("Target_Icon")->Get<eng::SpriteRenderer>()->art, "cub_blue");
}

}  // namespace
