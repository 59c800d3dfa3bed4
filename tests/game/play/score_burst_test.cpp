// Points and floating texts of bursting bubbles: the rising points of a burst sequence, the texts over
// the bubbles, bursting while the level is won, and a scene with the texts turned off.

#include <set>

#include "score_fixture.h"

namespace {

class ScoreBurstTest : public ScoreTest {
protected:
    void SetUp() override {
        ScoreTest::SetUp();
        BuildWithEffects();
    }
};

TEST_F(ScoreBurstTest, ABurstOfTwelveScores900WithTwelveRisingTexts) {
    // Eleven reds across row 2 and one below them: one group, burst by a landed red.
    std::vector<Ball*> reds = PlaceRun(2, 0, 12, code::kRed);
    std::vector<eng::Vec2> where;
    for (Ball* b : reds) where.push_back(b->Position());
    reds[11]->checkNearestColor();
    ASSERT_TRUE(RunUntil([this] { return Texts().size() == 12; }, 1.0)) << "texts: " << Texts().size();
    EXPECT_EQ(mainscript::Score(), 900);

    const std::vector<eng::TextRenderer*> texts = Texts();
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i]->text, std::to_string(20 + 10 * static_cast<int>(i)));
        ExpectRgb(texts[i]->style.color, 255, 61, 130);
        EXPECT_GT(texts[i]->style.outlineWidth, 0) << "outlined to read over the board";
    }
    // Each text starts over a bubble of the group and rises from there.
    eng::Object* first = texts[0]->object().Parent();
    const eng::Vec2 start = first->LocalPosition();
    EXPECT_NE(std::find_if(where.begin(), where.end(),
                           [start](eng::Vec2 w) { return eng::Vec2::Distance(w, start) < 0.5f; }),
              where.end());
    Advance(0.3);
    EXPECT_GT(first->LocalPosition().y, start.y);

    // A second later the texts are gone; the score stays.
    Advance(1.0);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(mainscript::Score(), 900);
}

// Regression: the burst sequence never played its combo clip after every sixth bubble.
TEST_F(ScoreBurstTest, EverySixthBubbleOfABurstSoundsOneOfTheFirstFourComboClips) {
    const std::vector<std::string>& ladder = SoundBase::Instance->combo;
    const std::vector<std::string> firstFour(ladder.begin(), ladder.begin() + 4);
    auto comboSounds = [this] {
        std::vector<std::string> out;
        for (const std::string& clip : sounds)
            if (clip.rfind("combo_", 0) == 0) out.push_back(clip);
        return out;
    };
    struct Burst {
        int bubbles;
        size_t comboClips;
    };
    for (const Burst b : {Burst{5, 0}, Burst{6, 1}, Burst{11, 1}, Burst{12, 2}, Burst{13, 2}}) {
        SCOPED_TRACE(b.bubbles);
        sounds.clear();
        BurstSequence(PlaceRun(3, 0, b.bubbles, code::kGreen));
        const std::vector<std::string> played = comboSounds();
        EXPECT_EQ(played.size(), b.comboClips);
        for (const std::string& clip : played)
            EXPECT_NE(std::find(firstFour.begin(), firstFour.end(), clip), firstFour.end()) << clip;
    }
    // Drawn uniformly: forty bursts of six sound each of the four.
    sounds.clear();
    for (int i = 0; i < 40; ++i) BurstSequence(PlaceRun(3, 0, 6, code::kGreen));
    const std::vector<std::string> played = comboSounds();
    EXPECT_EQ(played.size(), 40u);
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()),
              std::set<std::string>(firstFour.begin(), firstFour.end()));
}

TEST_F(ScoreBurstTest, TextsFadeOutBeforeTheyAreRemoved) {
    Ball* ball = Place(3, 3, code::kBlue);
    ball->destroy();
    ASSERT_EQ(Texts().size(), 1u);
    eng::TextRenderer* text = Texts()[0];
    ExpectRgb(text->style.color, 41, 178, 255);
    Advance(0.3);
    EXPECT_FLOAT_EQ(text->style.color.a, 1.0f);
    Advance(0.55);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_LT(text->style.color.a, 0.5f);
    EXPECT_LT(text->style.outlineColor.a, 0.5f);
}

TEST_F(ScoreBurstTest, WhileWinningABurstScores100TimesTheComboAndShowsOnlyTheText) {
    GameEvent::Instance->gameStatus = GameState::WinProccess;
    Frames(2);
    const int shownBefore = ShownEffects();
    std::vector<Ball*> greens = PlaceRun(4, 2, 3, code::kGreen);
    BurstSequence(greens);
    EXPECT_EQ(mainscript::Score(), 200 + 300 + 400);
    EXPECT_EQ(Texts().size(), 3u);
    EXPECT_EQ(ShownEffects(), shownBefore) << "no pop effect while winning";
}

TEST_F(ScoreBurstTest, WithTheTextsTurnedOffTheScoreStillGrows) {
    session().isPopupScoreEnabled = false;
    BurstSequence(PlaceRun(2, 0, 4, code::kYellow));
    EXPECT_EQ(mainscript::Score(), 20 + 30 + 40 + 50);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(ShownEffects(), 4) << "pops are still shown";
}

TEST_F(ScoreBurstTest, AMissingTextTemplateIsReportedAndBurstingGoesOn) {
    session().popupScore = "no_such_popup";
    Ball* ball = Place(3, 3, code::kViolet);
    const eng::Ref<Ball> ref(ball);
    ball->destroy();
    EXPECT_EQ(mainscript::Score(), 10);
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(log().Contains("no_such_popup"));
    Frames(1);
    EXPECT_FALSE(ref);
}

}  // namespace
