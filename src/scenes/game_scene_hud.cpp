// The scene "game": the background and the top bar (moves left, score with the progress bar and its
// three stars, the goal icon and counter).

#include <algorithm>
#include <string>

#include "board/level_data.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_builder.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "play/progress_bar_script.h"
#include "progress/session_counters.h"
#include "scenes/game_board.h"
#include "scenes/game_parts.h"

namespace game_scene {
namespace {

// The visible world: 7.5 above and below y = -1, 9:16 wide.
constexpr float kViewWidth = 8.44f;
constexpr float kViewHeight = 15.0f;
// The top bar spans the top of the screen above the ceiling.
constexpr float kBarY = 5.78f;
constexpr float kBarHeight = 1.44f;
constexpr eng::Vec2 kMovesAt{-3.05f, 5.62f};
constexpr eng::Vec2 kMovesCaptionAt{-3.05f, 6.18f};
constexpr eng::Vec2 kScoreAt{0.0f, 6.14f};
constexpr eng::Vec2 kProgressAt{0.0f, 5.56f};
constexpr eng::Vec2 kProgressSize{3.5f, 0.36f};
constexpr float kStarSize = 0.5f;
constexpr eng::Vec2 kGoalIconAt{2.55f, 5.68f};
constexpr eng::Vec2 kGoalCounterAt{3.4f, 5.68f};
constexpr float kGoalIconSize = 0.78f;
constexpr int kBackgroundOrder = -100;
constexpr int kBarOrder = 190;
constexpr int kBarItemOrder = 205;

const eng::Color kCaption = eng::Color::Hex(0xD9CCFF);
const eng::Color kNumber = eng::Color::White();
const eng::Color kNumberOutline = eng::Color::Hex(0x2A1160);

// The moves label's warning: with few moves left it beats twice, turns red and stays red.
eng::Animator* AddMovesWarning(eng::Object* moves) {
    const eng::Color kWarn = eng::Color::Hex(0xFF4A4A);
    auto* anim = moves->Add<eng::Animator>();
    anim->AddState("Idle", eng::ClipBuilder("Idle").Length(0.1f).Tint(0, kNumber).Share());
    anim->AddState("Warning", eng::ClipBuilder("Warning")
                                  .Length(1.2f)
                                  .Scale(0, 1.0f)
                                  .Scale(0.3f, 1.3f, eng::Interp::Smooth)
                                  .Scale(0.6f, 1.0f, eng::Interp::Smooth)
                                  .Scale(0.9f, 1.3f, eng::Interp::Smooth)
                                  .Scale(1.2f, 1.0f, eng::Interp::Smooth)
                                  .Tint(0, kNumber)
                                  .Tint(0.3f, kWarn)
                                  .Share());
    anim->AddState("Low", eng::ClipBuilder("Low").Length(0.1f).Tint(0, kWarn).Share());
    anim->AddTransition(eng::TransitionDef("Warning", "Low").ExitTime());
    return anim;
}

eng::TextRenderer* AddText(eng::Object* o, float size, eng::Color colour, float outline) {
    eng::TextRenderer* text = o->Add<eng::TextRenderer>("", size);
    text->style.color = colour;
    text->style.outlineColor = kNumberOutline;
    text->style.outlineWidth = outline;
    text->sortingOrder = kBarItemOrder;
    return text;
}

// Places the three stars of the progress bar along it at star1, star2 and star3 of star3, once the
// level is loaded.
class StarMarks : public eng::Component {
public:
    eng::Ref<eng::Object> marks[3];
    float barLeft = 0;
    float barWidth = 1;

    void LateUpdate() override {
        if (placed_ || LevelData::star3 <= 0) return;
        const int thresholds[3] = {LevelData::star1, LevelData::star2, LevelData::star3};
        for (int i = 0; i < 3; ++i) {
            eng::Object* mark = marks[i].Get();
            if (!mark) continue;
            const float at = eng::Clamp01(static_cast<float>(thresholds[i]) / LevelData::star3);
            // Keep the first stars off the bar's left end so all three stay readable.
            const float share = std::max(at, 0.2f + 0.3f * static_cast<float>(i));
            mark->SetPosition({barLeft + barWidth * share, mark->Position().y});
        }
        placed_ = true;
    }

private:
    bool placed_ = false;
};

}  // namespace

void BuildBackdropAndTopBar(eng::Engine& engine) {
    eng::Object* background = engine.CreateObject("Background");
    background->SetPosition({0, game_board::kCameraY});
    background->Add<eng::SpriteRenderer>("background_game", eng::Vec2{kViewWidth, kViewHeight},
                                         kBackgroundOrder);

    eng::Object* bar = engine.CreateObject("TopBar");
    bar->SetPosition({0, kBarY});
    bar->Add<eng::SpriteRenderer>("top_bar", eng::Vec2{kViewWidth, kBarHeight}, kBarOrder);

    eng::Object* movesCaption = engine.CreateObject("MovesCaption", bar);
    movesCaption->SetPosition(kMovesCaptionAt);
    AddText(movesCaption, 0.26f, kCaption, 0.0f)->text = "MOVES";
    eng::Object* moves = engine.CreateObject("Moves", bar);
    moves->SetPosition(kMovesAt);
    MovesCounter* movesCounter = moves->Add<MovesCounter>();
    movesCounter->label.worldTxt = AddText(moves, 0.62f, kNumber, 0.06f);
    movesCounter->movesLeft = [] { return LevelData::LimitAmount(); };
    // Moves are spent at the launch, when the turn has already blocked the game: counting that turn as
    // play lets the warning show when the moves run low, as it is meant to.
    movesCounter->isPlaying = [] {
        return GameEvent::Status() == GameState::Playing || GameEvent::Status() == GameState::BlockedGame;
    };
    movesCounter->anim = AddMovesWarning(moves);

    eng::Object* scoreText = engine.CreateObject("Score", bar);
    scoreText->SetPosition(kScoreAt);
    ScoresCounter* scores = scoreText->Add<ScoresCounter>();
    scores->label.worldTxt = AddText(scoreText, 0.4f, kNumber, 0.05f);
    scores->score = [] { return mainscript::Score(); };

    eng::Object* progress = engine.CreateObject("ProgressBar", bar);
    progress->SetPosition(kProgressAt);
    ProgressBarScript* fill = progress->Add<ProgressBarScript>();
    fill->size = kProgressSize;
    fill->sortingOrder = kBarItemOrder;

    // Inside the build the controller has not claimed Instance yet: it is found by its object.
    eng::Object* main = engine.Find("Main");
    mainscript* session = main ? main->Get<mainscript>() : nullptr;
    StarMarks* marks = progress->Add<StarMarks>();
    marks->barLeft = kProgressAt.x - kProgressSize.x * 0.5f;
    marks->barWidth = kProgressSize.x;
    for (int i = 0; i < 3; ++i) {
        eng::Object* mark = engine.CreateObject("StarMark" + std::to_string(i + 1), progress);
        mark->SetPosition({marks->barLeft + kProgressSize.x * (i + 1) / 3.0f, kProgressAt.y});
        mark->Add<eng::SpriteRenderer>("star_empty", eng::Vec2{kStarSize, kStarSize}, kBarItemOrder + 1);
        eng::Object* gold = engine.CreateObject("Star" + std::to_string(i + 1), mark);
        gold->Add<eng::SpriteRenderer>("star", eng::Vec2{kStarSize, kStarSize}, kBarItemOrder + 2);
        gold->SetActive(false);
        marks->marks[i] = mark;
        if (session) session->starsObject[i] = gold;
    }

    // The goal icon and counter of the board part move into the bar; the freed pets fly to the icon.
    if (eng::Object* icon = engine.Find("Target_Icon")) {
        icon->SetPosition(kGoalIconAt);
        if (auto* sprite = icon->Get<eng::SpriteRenderer>()) {
            sprite->size = {kGoalIconSize, kGoalIconSize};
            sprite->sortingOrder = kBarItemOrder;
        }
    }
    if (eng::Object* counter = engine.Find("TargetCounter")) {
        counter->SetPosition(kGoalCounterAt);
        if (auto* text = counter->Get<eng::TextRenderer>()) {
            text->style.size = 0.42f;
            text->style.color = kNumber;
            text->style.outlineColor = kNumberOutline;
            text->style.outlineWidth = 0.05f;
            text->sortingOrder = kBarItemOrder;
        }
    }
}

}  // namespace game_scene
