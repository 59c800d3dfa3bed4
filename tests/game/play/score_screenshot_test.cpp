// The middle of a big burst drawn off-screen in the game scene: pops in the bubble's colour and the
// floating score texts over the board. Set POMELIA_SCORE_SHOT_DIR to a folder to keep the picture
// (score_burst.png).

#include <gtest/gtest.h>

#include "game/play/offscreen_game_fixture.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "board/ball.h"
#include "board/level_data.h"
#include "core/level_editor_base.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine/render/text_renderer.h"
#include "engine/store/store.h"
#include "play/boost_variables.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "scenes/game_app.h"
#include "scenes/game_effects.h"
#include "scenes/game_parts.h"

namespace {

constexpr int kPackagedLevel = 1;

class ScoreScreenshot : public OffscreenGameTest {
protected:
    void SetUp() override {
        MakeEngine(kPackagedLevel, 5);
        // The game scene with the score effects (added here only while the game scene lacks them).
        engine_->RegisterScene("score_shot", [](eng::Engine& e, eng::Scene& scene) {
            game_scene::BuildGameScene(e, scene);
            if (!e.Find("CanvasScore")) game_effects::BuildScoreEffects(e, scene);
        });
        ASSERT_TRUE(engine_->LoadScene("score_shot"));
        for (int i = 0; i < 900 && GameEvent::Status() != GameState::Playing; ++i) Frames(1);
        ASSERT_EQ(GameEvent::Status(), GameState::Playing);
        CloseTip();
        Frames(30);
    }
    // Whether a pixel within `reach` pixels of the world point `at` is close to `c`.
    bool ColourNear(eng::Vec2 at, eng::Color c, int reach) {
        const eng::Vec2 px = ToScreen(at);
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const eng::Rgba p = Pixels().ReadPixel(int(px.x) + dx, int(px.y) + dy);
                auto near = [](uint8_t got, float want) { return std::abs(got - want * 255) < 30; };
                if (near(p.r, c.r) && near(p.g, c.g) && near(p.b, c.b)) return true;
            }
        return false;
    }
};

TEST_F(ScoreScreenshot, TheMiddleOfABigBurstShowsColouredPopsAndReadableTexts) {
    // Turn a block of the field red and burst it from one of its bubbles.
    const ItemKind* red = LevelEditorBase::THIS->GetSimpleKind(ItemColor::RED);
    std::vector<Ball*> block;
    for (eng::Object* o : engine_->FindWithTag("Ball")) {
        Ball* b = Ball::Of(o);
        if (!b || b->Enabled() || !b->square) continue;
        const eng::Vec2 p = b->Position();
        if (std::abs(p.x) < 2.4f && p.y > 0.8f) {
            b->SetKind(red);
            block.push_back(b);
        }
    }
    ASSERT_GE(block.size(), 15u) << "the level has too few bubbles in the block";
    block.front()->checkNearestColor();
    Frames(10);

    std::vector<eng::TextRenderer*> texts;
    for (eng::TextRenderer* t : engine_->FindComponents<eng::TextRenderer>())
        if (t->object().Parent() && t->object().Parent()->Parent() &&
            t->object().Parent()->Parent()->Name() == "CanvasScore")
            texts.push_back(t);
    ASSERT_GE(texts.size(), 5u) << "mid-burst several texts float";
    if (const char* dir = std::getenv("POMELIA_SCORE_SHOT_DIR")) {
        EXPECT_TRUE(Pixels().SavePng(std::string(dir) + "/score_burst.png"));
    }

    // The newest text is drawn in its own colour over the board.
    eng::TextRenderer* newest = texts.back();
    EXPECT_TRUE(ColourNear(newest->object().Position(), newest->style.color, 8)) << newest->text;
    EXPECT_GT(mainscript::Score(), 0);
}

}  // namespace
