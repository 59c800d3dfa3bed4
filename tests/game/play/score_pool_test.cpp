// The pop effect pool: effects made in advance, handed out in order, grown only when every effect is in
// use, reused once they hide, coloured after the bubble, and a scene without a pool.

#include "board/pop_effect_pool_color.h"
#include "play/pop_effect_pool_object.h"
#include "score_fixture.h"

namespace {

// Checks how pop effects are lent out and taken back. A burst asks the pool for the first hidden
// effect, shows it on the bubble, and the effect hides itself about a second later, which frees it
// again. Being shown is the only mark of being in use, so the tests read the pool's state from the
// active flags and the order of pooledObjects. The last two tests cover a scene with no pool and a
// pool with unusable settings.
class ScorePoolTest : public ScoreTest {};

TEST_F(ScorePoolTest, SevenPopsWithinASecondGrowAPoolOfFiveToSevenAndKeepIt) {
    BuildWithEffects(5);
    ASSERT_EQ(Pool().pooledObjects.size(), 5u);
    EXPECT_EQ(ShownEffects(), 0);
    // A copy of the references, kept so that the objects can be compared by identity after the
    // pool has grown.
    const std::vector<eng::Ref<eng::Object>> made = Pool().pooledObjects;

    BurstSequence(PlaceRun(2, 0, 7, code::kBlue));
    EXPECT_EQ(Pool().pooledObjects.size(), 7u);
    EXPECT_EQ(ShownEffects(), 7);
    // Growth appends: the five effects made in advance keep indices 0 to 4, and the two new ones
    // follow them.
    for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(Pool().pooledObjects[i].Get(), made[i].Get());

    // Each hides a second after it was shown and is reused by the next pops, first made first.
    Advance(1.1);
    EXPECT_EQ(ShownEffects(), 0);
    ASSERT_EQ(Pool().pooledObjects.size(), 7u);
    BurstSequence(PlaceRun(5, 0, 3, code::kRed));
    EXPECT_EQ(Pool().pooledObjects.size(), 7u) << "the pool never grows while an effect is free";
    // Three pops take indices 0, 1 and 2, while 3 to 6 stay hidden.
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(Pool().pooledObjects[i]->ActiveSelf(), i < 3) << i;
    Advance(1.1);
    EXPECT_EQ(Pool().pooledObjects.size(), 7u) << "and never shrinks";
}

TEST_F(ScorePoolTest, GetPooledObjectGrowsOnlyWhenEveryEffectIsShown) {
    BuildWithEffects(2);
    eng::Object* a = BubbleExplosionObjectPool::GetPooledObject();
    EXPECT_EQ(a, Pool().pooledObjects[0].Get());
    // Asking does not reserve an effect. Until the caller shows it, the next request gets the same
    // object.
    EXPECT_EQ(BubbleExplosionObjectPool::GetPooledObject(), a) << "a hidden effect is handed out again";
    a->SetActive(true);
    eng::Object* b = BubbleExplosionObjectPool::GetPooledObject();
    EXPECT_EQ(b, Pool().pooledObjects[1].Get());
    b->SetActive(true);
    // Both effects are shown now, so this request makes a third one.
    eng::Object* c = BubbleExplosionObjectPool::GetPooledObject();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Pool().pooledObjects.size(), 3u);
    EXPECT_FALSE(c->ActiveSelf()) << "made hidden, shown by the burst that asked";
    // Hiding index 0 makes it the first free effect, ahead of the hidden one at index 2.
    a->Get<BubbleExplosionPoolObject>()->Hide();
    EXPECT_EQ(BubbleExplosionObjectPool::GetPooledObject(), a) << "a returned effect comes first again";
    EXPECT_EQ(Pool().pooledObjects.size(), 3u);
}

TEST_F(ScorePoolTest, APopIsPlacedOnTheBubbleInItsColour) {
    BuildWithEffects();
    struct Case {
        int code;
        uint32_t hex;
    };
    for (const Case& c : {Case{code::kOrange, 0xFF8400}, Case{code::kViolet, 0xFF00FF},
                          Case{code::kYellow, 0xFFEB04}, Case{code::kUnbreakable, 0x808080}}) {
        SCOPED_TRACE(c.code);
        Ball* ball = Place(6, 4, c.code);
        const eng::Vec2 at = ball->Position();
        // Since asking does not reserve, this only finds out which effect the burst below will
        // take.
        eng::Object* effect = BubbleExplosionObjectPool::GetPooledObject();
        ball->destroy(true);
        ASSERT_TRUE(effect->ActiveSelf());
        EXPECT_LT(eng::Vec2::Distance(effect->Position(), at), 1e-4f);
        const eng::ParticleBurst* burst = effect->GetInChildren<eng::ParticleBurst>();
        ASSERT_NE(burst, nullptr);
        // Both sides go through Byte, so the grey of 0.5 matches 0x80: 127.5 rounds to 128.
        const eng::Color want = eng::Color::Hex(c.hex);
        ExpectRgb(burst->startColor, eng::Color::Byte(want.r), eng::Color::Byte(want.g),
                  eng::Color::Byte(want.b));
        EXPECT_GT(burst->AliveCount(), 0u) << "the spray starts when the effect is shown";
        Advance(1.1);
    }
}

TEST_F(ScorePoolTest, WithoutAPoolNoPopIsShownAndBurstingGoesOn) {
    Build(fixture_level::kEmpty);
    SettleField();
    // The plain board build has no effects part, so the pool's static instance is empty.
    ASSERT_FALSE(BubbleExplosionObjectPool::instance);
    EXPECT_EQ(BubbleExplosionObjectPool::GetPooledObject(), nullptr);
    Ball* ball = Place(2, 2, code::kRed);
    // The raw pointer dangles once the bubble is removed, so its end is watched through a
    // reference.
    const eng::Ref<Ball> ref(ball);
    ball->destroy();
    EXPECT_EQ(mainscript::Score(), 10);
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(ScorePoolTest, BadPoolSettingsAreReported) {
    // The negative size is reported and leaves an empty pool, but the scene still loads.
    BuildWithEffects(-3);
    EXPECT_TRUE(log().Contains("negative size"));
    EXPECT_TRUE(Pool().pooledObjects.empty());
    // With no effect to reuse, the next request must create one from this name. The unknown name
    // gives null and a log entry that contains it.
    Pool().objectToPool = "no_such_effect";
    EXPECT_EQ(BubbleExplosionObjectPool::GetPooledObject(), nullptr);
    EXPECT_TRUE(log().Contains("no_such_effect"));
}

}  // namespace
