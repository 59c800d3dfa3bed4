// Ball, scoring role: the points of a burst, the floating score text over the bubble, and the pooled pop
// effect coloured after it.

#include <set>
#include <string>

#include "board/ball.h"
#include "board/board_session.h"
#include "board/pop_effect_pool.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/render/particle_burst.h"
#include "engine/render/text_renderer.h"

namespace {
// Spawned effects (a kind's onDestroyEffect) are removed after this many seconds.
constexpr float kEffectLife = 1.0f;
// A floating score text is removed after this many seconds.
constexpr float kPopupLife = 1.0f;
// The world object the floating score texts are put under.
constexpr const char* kCanvasScore = "CanvasScore";

// Reports `message` once per distinct text, so a scene mistake does not flood the log at every burst.
void ReportOnce(const std::string& message) {
    static std::set<std::string> reported;
    if (reported.insert(message).second) eng::Log::Error("{}", message);
}

// Instantiates `name` at `at`, logging a missing template once per name.
eng::Object* MakeEffect(eng::Engine& engine, const std::string& name, eng::Vec2 at) {
    if (!engine.HasTemplate(name)) {
        ReportOnce("Effect template \"" + name + "\" is not registered; register it with the game scene");
        return nullptr;
    }
    eng::Object* effect = engine.Instantiate(name, at);
    if (effect) engine.Destroy(effect, kEffectLife);
    return effect;
}

constexpr eng::Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}
}  // namespace

void Ball::PopupScore(int value, eng::Vec2 pos) {
    BoardSession::Score(BoardSession::Score() + value);
    BoardSession* session = BoardSession::Current();
    if (!session || !session->isPopupScoreEnabled) return;
    eng::Engine& e = engine();
    if (!e.HasTemplate(session->popupScore)) {
        ReportOnce("Score text template \"" + session->popupScore +
                   "\" is not registered; register it with the game scene");
        return;
    }
    eng::Object* popup = e.Instantiate(session->popupScore, pos);
    if (!popup) return;
    if (eng::TextRenderer* label = popup->GetInChildren<eng::TextRenderer>(true)) {
        label->text = std::to_string(value);
        label->style.color = GetScoreColor();
    } else {
        ReportOnce("Score text template \"" + session->popupScore + "\" has no text label");
    }
    eng::Object* canvas = e.Find(kCanvasScore);
    if (canvas) {
        popup->SetParent(canvas, false);
        popup->SetLocalPosition(pos);
    } else {
        ReportOnce("The scene has no \"CanvasScore\" object; score texts are placed in the world");
    }
    popup->SetLocalScale(1.0f);
    e.Destroy(popup, kPopupLife);
}

eng::Color Ball::GetScoreColor() const {
    return ScoreColor(itemKind);
}

eng::Color Ball::ScoreColor(const ItemKind* kind) {
    if (!kind) return Rgb(255, 0, 0);
    const ItemColor c = kind->color;
    const Powerups p = kind->powerUp;
    const ItemTypes t = kind->itemType;
    if (c == ItemColor::RED || t == ItemTypes::Extra) return Rgb(255, 61, 130);
    if (c == ItemColor::YELLOW || p == Powerups::TRIPLE) return Rgb(254, 205, 36);
    if (c == ItemColor::GREEN || p == Powerups::GROW) return Rgb(25, 201, 27);
    if (c == ItemColor::BLUE || p == Powerups::WATER || t == ItemTypes::Breakable) return Rgb(41, 178, 255);
    if (c == ItemColor::VIOLET) return Rgb(193, 58, 196);
    if (c == ItemColor::ORANGE || p == Powerups::FIRE) return Rgb(255, 90, 4);
    return Rgb(255, 0, 0);
}

void Ball::SetExplEffectPositionAndRotation(eng::Object* effect) {
    if (!effect) return;
    // Drawn over the board by its sorting order; the world has no depth to move it along.
    effect->SetPosition(Position());
    effect->SetRotation(0);
    effect->SetActive(true);
    BubbleExplosionObjectPool::SetColor(effect, Color());
}

void Ball::SetExplEffectPositionAndRotation() {
    SetExplEffectPositionAndRotation(BubbleExplosionObjectPool::GetPooledObject());
}

void Ball::SpawnEffect(const std::string& templateName) const {
    eng::Object* effect = MakeEffect(engine(), templateName, Position());
    if (!effect) return;
    if (eng::ParticleBurst* burst = effect->GetInChildren<eng::ParticleBurst>()) burst->Play();
}
