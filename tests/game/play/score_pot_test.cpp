// The pots below the field: a falling bubble that drops into one bursts there and scores; a power-up it
// carries does not go off; anything else is ignored; the catch sound is not doubled.

#include "play/pots.h"
#include "score_fixture.h"

namespace {

// Checks what a pot does with an object that reaches it. One test lets a bubble fall under physics
// into the first pot; the others call Catch directly, so position and timing play no part. A catch
// is accepted only for a falling bubble whose object name contains "ball", and it then scores,
// bursts the bubble and plays the "cannon" sound.
class ScorePotTest : public ScoreTest {
protected:
    void SetUp() override {
        ScoreTest::SetUp();
        BuildWithEffects();
        pots = engine().FindComponents<Pot>();
        ASSERT_FALSE(pots.empty());
    }
    // The column of row 0 whose centre is above the mouth of the first pot.
    int ColumnOverFirstPot() {
        const float x = pots[0]->object().Position().x;
        // Searches for the smallest horizontal distance. The strict comparison keeps the lower
        // column when two are equally near.
        int best = 0;
        for (int c = 1; c < 11; ++c)
            if (std::abs(Cell(0, c)->object().Position().x - x) <
                std::abs(Cell(0, best)->object().Position().x - x))
                best = c;
        return best;
    }
    std::vector<Pot*> pots;
};

TEST_F(ScorePotTest, AFallingBubbleIsCaughtByAPotAndScores) {
    Ball* ball = Place(0, ColumnOverFirstPot(), code::kGreen);
    const eng::Ref<Ball> ref(ball);
    // A sideways kick could carry the bubble past the mouth, so it drops with its velocity set to
    // zero.
    DropStraight(ball);
    // The reference empties when the bubble is removed, and the three second limit stops the wait
    // if it never lands. The bubble must not be used after this line.
    ASSERT_TRUE(RunUntil([&ref] { return !ref; }, 3.0)) << "the bubble never reached the pot";
    EXPECT_EQ(mainscript::Score(), 10);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0]->text, "10");
    ExpectRgb(Texts()[0]->style.color, 25, 201, 27);
    EXPECT_EQ(ShownEffects(), 1) << "it pops in the pot";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "cannon"), 1);
}

TEST_F(ScorePotTest, ACaughtFireBubbleScoresAndBurstsWithoutABlast) {
    Ball* fire = Place(3, 3, code::kFire);
    ASSERT_EQ(fire->PowerUp(), Powerups::FIRE);
    // The combo multiplies the 10 points of a bubble, which gives the 30 expected below.
    fire->scoreCombo = 3;
    Ball* neighbour = Place(3, 4, code::kBlue);
    DropStraight(fire);
    ASSERT_TRUE(pots[0]->Catch(&fire->object()));
    // The catch clears the power-up, yet the text keeps the colour of an Extra kind, which does
    // not depend on the power-up.
    EXPECT_EQ(fire->PowerUp(), Powerups::NONE);
    EXPECT_EQ(mainscript::Score(), 30);
    ExpectRgb(Texts()[0]->style.color, 255, 61, 130);
    const eng::Rigidbody* body = fire->object().Get<eng::Rigidbody>();
    EXPECT_TRUE(body->IsKinematic()) << "it stops falling";
    // Leaves time for a blast to reach the bubble in the next column. Neither it nor the score may
    // change.
    Advance(0.5);
    EXPECT_FALSE(neighbour->Destroyed());
    EXPECT_EQ(mainscript::Score(), 30);
}

TEST_F(ScorePotTest, APotIgnoresWhatIsNotAFallingBubble) {
    Ball* resting = Place(2, 2, code::kRed);
    EXPECT_FALSE(pots[0]->Catch(&resting->object())) << "a bubble that is not falling";
    Ball* falling = Place(2, 3, code::kRed);
    DropStraight(falling);
    // This is a real falling bubble, so the name is the only reason left to refuse it.
    falling->object().SetName("Shot");
    EXPECT_FALSE(pots[0]->Catch(&falling->object())) << "an object whose name lacks \"ball\"";
    // The reverse case: the name contains "ball", but the object carries no bubble.
    eng::Object* other = engine().CreateObject("ball_decoration");
    EXPECT_FALSE(pots[0]->Catch(other)) << "an object without a bubble";
    EXPECT_FALSE(pots[0]->Catch(nullptr));
    EXPECT_EQ(mainscript::Score(), 0);
    EXPECT_TRUE(sounds.empty());
    EXPECT_FALSE(resting->Destroyed());
}

TEST_F(ScorePotTest, TwoCatchesAtOnceSoundOnce) {
    Ball* a = Place(2, 2, code::kRed);
    Ball* b = Place(2, 6, code::kBlue);
    DropStraight(a);
    DropStraight(b);
    // Two different pots catch within one frame and both score, but the sound plays once, so the
    // limit is shared between pots.
    EXPECT_TRUE(pots[0]->Catch(&a->object()));
    EXPECT_TRUE(pots[1]->Catch(&b->object()));
    EXPECT_EQ(mainscript::Score(), 20);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "cannon"), 1);
    // After two frames the limit has lapsed, and the third catch raises the count to 2.
    Frames(2);
    Ball* c = Place(2, 8, code::kGreen);
    DropStraight(c);
    EXPECT_TRUE(pots[2]->Catch(&c->object()));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "cannon"), 2) << "a later catch sounds again";
}

}  // namespace
