#pragma once
// Shared set-up for the score and effects tests: the board part of the game scene with the score and
// effects part built on it (floating texts, the pop effect pool, the praise banner, fireworks, pots),
// the empty fixture level, and helpers that find the floating texts and the pooled pop effects.

#include <string>
#include <vector>

#include "board/pop_effect_pool.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_burst.h"
#include "engine/render/text_renderer.h"
#include "game/board/board_fixture.h"
#include "scenes/game_effects.h"
#include "sound/sound_base.h"

class ScoreTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        SoundBase::Ensure(engine());  // the board part alone has no sound bank of its own
        soundId_ = SoundBase::OnPlayed.Add([this](std::string_view c) { sounds.emplace_back(c); });
    }
    void TearDown() override {
        SoundBase::OnPlayed.Remove(soundId_);
        BoardTest::TearDown();
    }

    // Loads the board with the score effects on fixture level `level`; the pool makes `poolSize` effects.
    void BuildWithEffects(int poolSize = 20, int level = fixture_level::kEmpty) {
        engine().store().SetInt("OpenLevel", level);
        engine().RegisterScene("game", [poolSize](eng::Engine& e, eng::Scene& scene) {
            game_board::BuildBoard(e, scene);
            game_effects::BuildScoreEffects(e, scene);
            if (eng::Object* pool = e.Find("BubbleExplosionPool"))
                pool->Get<BubbleExplosionObjectPool>()->amountToPool = poolSize;
        });
        ASSERT_TRUE(engine().LoadScene("game"));
        Frames(1);
        ASSERT_TRUE(creatorBall::Instance && board().built);
        SettleField();
    }

    // A horizontal run of `count` bubbles of `cellCode` from (row, col) to the right, then on the next row.
    std::vector<Ball*> PlaceRun(int row, int col, int count, int cellCode) {
        std::vector<Ball*> out;
        for (int i = 0; i < count; ++i) {
            const int r = row + (col + i) / 11, c = (col + i) % 11;
            out.push_back(Place(r, c, cellCode));
        }
        return out;
    }
    // Bursts `group` through the burst sequence and runs until it is over.
    void BurstSequence(const std::vector<Ball*>& group) {
        std::vector<eng::Ref<Ball>> refs(group.begin(), group.end());
        bool done = false;
        session().destroyBallsArray(refs, 0, false, [&done] { done = true; });
        ASSERT_TRUE(RunUntil([&done] { return done; }, 3.0));
    }

    // The floating score texts now under "CanvasScore", in the order they were made.
    std::vector<eng::TextRenderer*> Texts() {
        std::vector<eng::TextRenderer*> out;
        eng::Object* canvas = engine().Find("CanvasScore");
        if (!canvas) return out;
        for (size_t i = 0; i < canvas->ChildCount(); ++i)
            if (eng::Object* popup = canvas->Child(i); !popup->Destroying())
                if (auto* text = popup->GetInChildren<eng::TextRenderer>(true)) out.push_back(text);
        return out;
    }
    BubbleExplosionObjectPool& Pool() { return *BubbleExplosionObjectPool::instance.Get(); }
    int ShownEffects() {
        int n = 0;
        for (const auto& e : Pool().pooledObjects)
            if (e && e->ActiveSelf()) ++n;
        return n;
    }
    // Lets a board bubble fall straight down (no sideways kick).
    void DropStraight(Ball* ball) {
        ball->StartFall();
        ball->object().Get<eng::Rigidbody>()->SetVelocity({0, 0});
    }

    static void ExpectRgb(eng::Color got, int r, int g, int b) {
        EXPECT_EQ(eng::Color::Byte(got.r), r);
        EXPECT_EQ(eng::Color::Byte(got.g), g);
        EXPECT_EQ(eng::Color::Byte(got.b), b);
    }

    std::vector<std::string> sounds;

private:
    eng::ListenerId soundId_ = 0;
};
