// The praise banner (when a burst shows it, which picture it takes, how long it stays) and the firework
// sequence.

#include "engine/render/sprite_renderer.h"
#include "play/fireworks.h"
#include "play/praise_banner.h"
#include "score_fixture.h"

namespace {

// Shows the praise banner through real bursts and through SetActive, and runs the firework
// sequence, checking both against the time moved on by Advance. SetUp builds the scene with
// effects and takes the banner from the session. Showing a hidden object is what starts its
// effect, so a test that shows it repeatedly has to let it hide, or hide it, in between.
class ScoreBannerTest : public ScoreTest {
protected:
    void SetUp() override {
        ScoreTest::SetUp();
        BuildWithEffects();
        banner = session().perfect.Get();
        ASSERT_NE(banner, nullptr);
    }
    eng::Object* banner = nullptr;
};

TEST_F(ScoreBannerTest, OnlyAGroupOfMoreThanTenCanShowTheBanner) {
    // With the test seed some of the draws of a twelve-bubble burst are above 5.
    struct Case {
        int size;
        bool shown;
    };
    for (const Case& c : {Case{10, false}, Case{3, false}, Case{12, true}}) {
        SCOPED_TRACE(c.size);
        bool seen = false;
        std::vector<eng::Ref<Ball>> group;
        for (Ball* b : PlaceRun(2, 0, c.size, code::kBlue)) group.emplace_back(b);
        bool done = false;
        session().destroyBallsArray(group, 0, false, [&done] { done = true; });
        ASSERT_TRUE(RunUntil(
            [&] {
                // Looked at on every poll, so a banner that hides again before the burst completes
                // still counts.
                seen = seen || banner->ActiveSelf();
                return done;
            },
            3.0));
        EXPECT_EQ(seen || banner->ActiveSelf(), c.shown);
        // Outlasts the two seconds of the banner, so the next case starts with it hidden.
        Advance(2.1);
        EXPECT_FALSE(banner->ActiveSelf());
    }
}

TEST_F(ScoreBannerTest, TheBannerTakesOneOfItsPicturesAndHidesTwoSecondsLater) {
    Perfect* perfect = banner->Get<Perfect>();
    ASSERT_EQ(perfect->images.size(), 3u);
    std::vector<int> seen(perfect->images.size(), 0);
    // Were the three pictures equally likely, thirty draws would miss a given one about five times
    // in a million.
    for (int i = 0; i < 30; ++i) {
        banner->SetActive(true);
        ASSERT_GE(perfect->chosen, 0);
        ASSERT_LT(perfect->chosen, 3);
        ++seen[static_cast<size_t>(perfect->chosen)];
        const PraisePicture& image = perfect->images[static_cast<size_t>(perfect->chosen)];
        EXPECT_EQ(perfect->picture->art, image.art);
        EXPECT_EQ(perfect->picture->size, image.size) << "at the picture's own size";
        EXPECT_EQ(perfect->label->text, image.word);
        if (i == 0) {
            // The first round brackets the hiding time: still shown at 1.9 seconds, gone at 2.05.
            // Later rounds go straight to 2.05.
            Advance(1.9);
            EXPECT_TRUE(banner->ActiveSelf());
            EXPECT_NEAR(banner->LocalScale().x, 1.0f, 1e-4f) << "fully popped in";
            Advance(0.15);
        } else {
            Advance(2.05);
        }
        EXPECT_FALSE(banner->ActiveSelf());
    }
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_GT(seen[i], 0) << "picture " << i << " never chosen";
}

TEST_F(ScoreBannerTest, ShowingTheBannerAgainWhileShownKeepsItsTime) {
    banner->SetActive(true);
    const int chosen = banner->Get<Perfect>()->chosen;
    Advance(1.0);
    banner->SetActive(true);
    EXPECT_EQ(banner->Get<Perfect>()->chosen, chosen);
    // 2.05 seconds after the first showing but only 1.05 after the second, so a restarted timer
    // would still have the banner up.
    Advance(1.05);
    EXPECT_FALSE(banner->ActiveSelf());
}

TEST_F(ScoreBannerTest, FireworksShowOneAfterAnotherThenNothing) {
    eng::Object* fireworks = engine().Find("Fireworks");
    // Find passes over hidden objects, so null is expected here; AllObjects below includes them.
    ASSERT_EQ(fireworks, nullptr) << "hidden until a result screen shows it";
    FireworksManager* manager = nullptr;
    for (eng::Object* o : engine().AllObjects())
        if (o->Name() == "Fireworks") fireworks = o;
    ASSERT_NE(fireworks, nullptr);
    manager = fireworks->Get<FireworksManager>();
    const size_t n = manager->fireWorks.size();
    ASSERT_GE(n, 2u);
    auto shown = [manager] {
        std::vector<int> on;
        for (size_t i = 0; i < manager->fireWorks.size(); ++i)
            if (manager->fireWorks[i]->ActiveSelf()) on.push_back(static_cast<int>(i));
        return on;
    };
    // The second round shows that hiding and showing again restarts the sequence from the first
    // firework.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        fireworks->SetActive(true);
        EXPECT_EQ(manager->fireworkCounter, 0);
        for (size_t i = 0; i < n; ++i) {
            // Each firework has 0.7 seconds, looked at halfway: the first at 0.35, the second at
            // 1.05.
            Advance(0.35);
            EXPECT_EQ(shown(), std::vector<int>{static_cast<int>(i)});
            Advance(0.35);
        }
        // Just past the last slot; the counter ends at n, one beyond the last index.
        Advance(0.1);
        EXPECT_TRUE(shown().empty());
        EXPECT_EQ(manager->fireworkCounter, static_cast<int>(n));
        fireworks->SetActive(false);
    }
}

}  // namespace
