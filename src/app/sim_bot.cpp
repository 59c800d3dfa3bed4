#include "app/sim_bot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>

#include "app/cli.h"
#include "app/sim_run.h"
#include "board/ball.h"
#include "board/board_layers.h"
#include "board/creator_ball.h"
#include "board/level_data.h"
#include "board/square.h"
#include "core/enum_names.h"
#include "core/item_kind.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "play/draw_line_optimal.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "progress/menus/animation_manager.h"
#include "progress/menus/menu_manager.h"
#include "scenes/game_app.h"
#include "scenes/session_dump.h"

namespace pomelia {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The bubbles of `start`'s colour connected to it, and whether a pet touches that group.
struct Group {
    int size = 0;
    bool touchesPet = false;
};

Group GroupOf(Ball* start, ItemColor color) {
    Group g;
    creatorBall* board = creatorBall::Instance.Get();
    if (!board || !start->square) return g;
    std::set<const Ball*> seen{start};
    std::vector<Ball*> todo{start};
    while (!todo.empty()) {
        Ball* b = todo.back();
        todo.pop_back();
        ++g.size;
        if (!b->square) continue;
        for (Square* sq : board->GetSquaresAround(b->square.Get(), 1)) {
            Ball* n = sq ? sq->Busy() : nullptr;
            if (!n || seen.count(n) || n->Destroyed() || n->falling) continue;
            if (n->isTarget) g.touchesPet = true;
            if (n->Color() != color) continue;
            seen.insert(n);
            todo.push_back(n);
        }
    }
    return g;
}

constexpr const char* kTipButton = "MenuTutorial/PlayTutorial";
constexpr const char* kSwapButton = "Change";

// True while the level's tutorial tip is showing.
bool TipShowing(const eng::Engine&) {
    const MenuManager* menus = MenuManager::Instance.Get();
    const eng::Object* tip = menus ? menus->MenuTutorial.Get() : nullptr;
    return tip && tip->ActiveInHierarchy();
}

// The screen point of the tip's "Got it!" button while the tip is up and not closing.
std::optional<eng::Vec2> TipButton(const eng::Engine& engine) {
    if (!TipShowing(engine)) return std::nullopt;
    const AnimationManager* tip = MenuManager::Instance->MenuTutorial->Get<AnimationManager>();
    const eng::Button* button = tip && !tip->Closing() ? tip->OperationButton("PlayTutorial") : nullptr;
    const eng::RectTransform* rect = button ? button->object().Get<eng::RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    const eng::Rect r = rect->ScreenRect();
    return eng::Vec2{r.x + r.w / 2, r.y + r.h / 2};
}

}  // namespace

namespace {

// The bounce offsets the aim line uses: a right-wall contact mirrors the path, a left-wall one leaves
// flatter.
constexpr float kRightAddAngle = 180.0f;
constexpr float kLeftAddAngle = 10.0f;
// Swept aim directions for bounce shots, degrees either side of straight up, and their step.
constexpr float kSweepHalfAngle = 85.0f;
constexpr float kSweepStep = 0.75f;
// How far along a swept direction the pointer is released, and the field the release must stay in.
constexpr float kSweepReach = 3.0f;
constexpr float kAimHalfWidth = 4.3f;
constexpr float kAimTop = 5.9f;
// A bounce shot is a little less sure than a straight one: it wins only when clearly better.
constexpr double kBouncePenalty = 0.5;
// A pet's group is worth this many bubbles; a swap must gain at least this much.
constexpr double kPetBonus = 10;
constexpr double kSwapGain = 1;

// The value of landing a bubble of `color` against `hit`: the group it would join, pets first.
double ShotValue(Ball* hit, ItemColor color) {
    if (!hit || !IsBoardBubble(*hit) || hit->Color() != color) return -1;
    const Group g = GroupOf(hit, color);
    return g.size + (g.touchesPet ? kPetBonus : 0) + 0.01 * hit->object().Position().y;
}

// The bubble the aim line would predict for a shot from `from` along `dir` after one side-wall bounce, as
// the aim line computes it; nullptr when the line meets a bubble first, the top, or nothing.
Ball* BounceTarget(eng::Engine& engine, eng::PhysicsWorld& world, eng::Vec2 from, eng::Vec2 dir) {
    const uint32_t meshMask = board_layers::LayerMask(engine, board_layers::kMesh);
    const uint32_t ballMask = board_layers::LayerMask(engine, board_layers::kBall);
    const int ballLayer = engine.layers().NameToLayer(board_layers::kBall);
    const int borderLayer = engine.layers().NameToLayer(board_layers::kBorder);
    for (const eng::RaycastHit& hit :
         world.Linecast(from, from + dir * 100.0f, eng::Layers::kAll & ~meshMask)) {
        const eng::Object* other = hit.object.Get();
        if (!other) continue;
        if (other->Layer() == ballLayer) return nullptr;  // a straight shot: BotAim's first pass covers it
        if (other->Layer() != borderLayer) continue;
        const std::string& name = other->Name();
        if (name == "GameOverBorder" || name == "borderForRoundedLevels") continue;
        if (name == "TopBorder") return nullptr;
        const eng::Vec2 p = hit.point;
        const eng::Vec2 bounce =
            DrawLineOptimal::BounceVector(from, p, p.x < 0 ? kLeftAddAngle : kRightAddAngle).Normalized();
        auto next = world.Raycast(p, bounce, 1000.0f, ballMask);
        return next ? Ball::Of(next->object.Get()) : nullptr;
    }
    return nullptr;
}

struct Aim {
    eng::Vec2 point;
    double value = -1;
};

// The best shot for a bubble of `color` fired from `from`: straight at the reachable bubble of its colour
// with the largest group, or off a side wall when that reaches a clearly larger one.
Aim BestAim(eng::Engine& engine, eng::Vec2 from, ItemColor color) {
    Aim best{{from.x, from.y + 5}, -1};
    auto* physics = engine.Get<eng::PhysicsWorld>();
    if (!physics) return best;
    const uint32_t mask = engine.layers().Mask({board_layers::kBall});
    const float lowest = mainscript::Instance ? mainscript::Instance->lowerLineAngle : -2.5f;
    for (eng::Object* o : engine.FindWithTag("Ball")) {
        Ball* b = o->Get<Ball>();
        if (!b || !IsBoardBubble(*b) || b->Color() != color) continue;
        eng::Vec2 to = o->Position();
        if (to.y <= lowest) continue;
        eng::Vec2 dir = (to - from).Normalized();
        auto hit = physics->Raycast(from + dir * 0.5f, dir, 30.0f, mask);
        if (!hit || !hit->object) continue;
        const Ball* first = hit->object->Get<Ball>();
        if (!first || first->Color() != color) continue;  // something else is in the way
        const double value = ShotValue(b, color);
        if (value > best.value) best = {to, value};
    }
    for (float deg = -kSweepHalfAngle; deg <= kSweepHalfAngle; deg += kSweepStep) {
        const eng::Vec2 dir = eng::Vec2{0, 1}.Rotated(deg);
        eng::Vec2 at = from + dir * kSweepReach;
        at = {std::round(at.x * 1000) / 1000, std::round(at.y * 1000) / 1000};
        if (at.y <= lowest + 0.05f || std::abs(at.x) > kAimHalfWidth || at.y > kAimTop) continue;
        const double value = ShotValue(BounceTarget(engine, *physics, from, (at - from).Normalized()), color);
        if (value - kBouncePenalty > best.value) best = {at, value - kBouncePenalty};
    }
    return best;
}

Ball* SlotBubble(eng::Engine& engine, const char* name) {
    eng::Object* slotObj = engine.Find(name);
    Square* slot = slotObj ? slotObj->Get<Square>() : nullptr;
    return slot ? slot->Busy() : nullptr;
}

// The launch bubble when it has arrived in its slot and is ready to fire.
Ball* ReadyBubble(eng::Engine& engine) {
    Ball* launch = SlotBubble(engine, Square::kLaunchSlot);
    return launch && launch->newBall && !launch->launched ? launch : nullptr;
}

}  // namespace

std::optional<eng::Vec2> BotAim(eng::Engine& engine) {
    Ball* launch = ReadyBubble(engine);
    if (!launch) return std::nullopt;
    return BestAim(engine, launch->object().Position(), launch->Color()).point;
}

bool BotWouldSwap(eng::Engine& engine) {
    Ball* launch = ReadyBubble(engine);
    Ball* next = SlotBubble(engine, Square::kNextSlot);
    if (!launch || !next || next->Color() == launch->Color() || LevelData::LimitAmount() <= 1) return false;
    const eng::Vec2 from = launch->object().Position();
    const double now = BestAim(engine, from, launch->Color()).value;
    const double other = BestAim(engine, from, next->Color()).value;
    return other >= now + kSwapGain && other >= 2;
}

BotRunResult PlayBotLevel(int level, const std::string& levelFile, uint64_t seed,
                          std::vector<std::string>& lines) {
    AppOptions options;
    options.manualClock = true;
    options.manualStart = eng::DateTime(2026, 6, 15, 12, 0, 0, 0, eng::DateTimeKind::Local);
    options.target = RenderTarget::None;
    options.audio = false;
    options.seed = seed;
    constexpr int kMaxShots = 200;
    if (!levelFile.empty()) {
        eng::Resources::Mount("Levels/1", levelFile);
        level = 1;
    }
    auto engine = StartHeadlessLevel(options, level);
    auto* input = engine->Get<eng::Input>();
    auto toScreen = [&](eng::Vec2 w) {
        eng::Vec2 screen{static_cast<float>(input->ScreenWidth()), static_cast<float>(input->ScreenHeight())};
        eng::Camera* cam = eng::Camera::Main(*engine);
        return cam ? cam->WorldToScreen(w, screen) : w;
    };
    lines.push_back(fmt::format("# level {}, seed {}: written by pomelia-sim bot",
                                levelFile.empty() ? std::to_string(level) : levelFile, seed));
    auto finished = [] {
        GameState s = GameEvent::Status();
        return s == GameState::WinMenu || s == GameState::GameOver || s == GameState::PreFailed;
    };
    BotRunResult result;
    if (!creatorBall::Instance || !creatorBall::Instance->built) {
        result.end = kBotLoadFailed;
        engine->Quit();
        engine.reset();
        if (!levelFile.empty()) eng::Resources::Unmount("Levels/1");
        return result;
    }
    const double start = engine->clock().Time();
    const int movesAtStart = LevelData::LimitAmount();
    // The loop mirrors what `run` does with the script it writes, frame for frame, so the replay is exact.
    double limit = 900;
    int shots = 0, idle = 0;
    bool swappedThisShot = false;
    auto flushIdle = [&] {
        // `wait S` steps while less than S has passed: (n - 0.5) frames' worth steps exactly n frames.
        if (idle > 0) lines.push_back(fmt::format("wait {:.5f}", (idle - 0.5) * kFrame));
        idle = 0;
    };
    // One frame; the moves left and the score are noted while the level is played, before a win sequence
    // spends the moves and adds their points.
    int movesLeft = movesAtStart;
    int goalScore = 0;
    auto step = [&] {
        engine->Frame(kFrame);
        const GameState s = GameEvent::Status();
        if (s == GameState::Playing || s == GameState::BlockedGame) {
            movesLeft = LevelData::LimitAmount();
            goalScore = mainscript::Score();
        }
    };
    // A press and release on `screen` as `click` does it.
    auto tap = [&](eng::Vec2 screen) {
        input->PushPointerDown(screen);
        step();
        input->PushPointerUp(screen);
        step();
        step();
    };
    while (!finished() && engine->clock().Time() < limit && shots < kMaxShots) {
        if (GameEvent::Status() != GameState::Playing) {
            flushIdle();
            while (GameEvent::Status() != GameState::Playing && !finished() && engine->clock().Time() < limit)
                step();
            if (GameEvent::Status() != GameState::Playing) break;  // the closing until covers these frames
            lines.push_back("until Playing 60");
        }
        if (auto tip = TipButton(*engine)) {
            // The level's tip covers the board: press its "Got it!" as `click` does, then let it go.
            flushIdle();
            lines.push_back(std::string("click ") + kTipButton);
            tap(*tip);
            for (int n = 0; n < 60 && TipShowing(*engine); ++n, ++idle) step();
            continue;
        }
        auto aim = BotAim(*engine);
        if (!aim) {
            if (++idle > 60 * 30) break;  // nothing to shoot for half a minute: give up
            step();
            continue;
        }
        eng::Object* swap = engine->Find(kSwapButton);
        if (!swappedThisShot && swap && swap->ActiveInHierarchy() && BotWouldSwap(*engine)) {
            // The bubble behind suits the board better: swap once, then aim again when it has arrived.
            flushIdle();
            lines.push_back(std::string("click ") + kSwapButton);
            tap(toScreen(swap->Position()));
            swappedThisShot = true;
            ++result.swaps;
            continue;
        }
        flushIdle();
        // Round to what the script holds so the replay aims exactly here.
        eng::Vec2 p{std::round(aim->x * 1000) / 1000, std::round(aim->y * 1000) / 1000};
        lines.push_back(fmt::format("shoot {} {}", p.x, p.y));
        input->PushPointerDown(toScreen(p));
        step();
        input->PushPointerUp(toScreen(p));
        step();
        ++shots;
        swappedThisShot = false;
        // The turn starts at the next physics step: give it a few frames before aiming again.
        for (int n = 0; n < 10 && GameEvent::Status() == GameState::Playing; ++n, ++idle) step();
    }
    // The win sequence ends in WinMenu of its own: let it finish so the score and stars are the final ones.
    while (!finished() && engine->clock().Time() < limit && GameEvent::Status() != GameState::Playing) {
        step();
        ++idle;
    }
    flushIdle();
    const GameState end = GameEvent::Status();
    lines.push_back(fmt::format("until {} 120", ToString(end)));
    result.end = std::string(ToString(end));
    result.won = end == GameState::WinMenu;
    result.movesLeft = movesLeft;
    result.moves = shots;
    result.score = mainscript::Score();
    result.goalScore = goalScore;
    result.stars = mainscript::Instance ? mainscript::Instance->stars : 0;
    result.pets = LevelData::GetTargetCount();
    result.seconds = engine->clock().Time() - start;
    engine->Quit();
    engine.reset();
    if (!levelFile.empty()) eng::Resources::Unmount("Levels/1");
    return result;
}

}  // namespace pomelia
