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
#include "board/square.h"
#include "core/enum_names.h"
#include "core/item_kind.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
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

std::optional<eng::Vec2> BotAim(eng::Engine& engine) {
    eng::Object* slotObj = engine.Find(Square::kLaunchSlot);
    Square* slot = slotObj ? slotObj->Get<Square>() : nullptr;
    Ball* launch = slot ? slot->Busy() : nullptr;
    auto* physics = engine.Get<eng::PhysicsWorld>();
    // Only a bubble that has arrived in the launch slot and is ready can be fired.
    if (!launch || !launch->newBall || launch->launched || !physics) return std::nullopt;
    eng::Vec2 from = launch->object().Position();
    ItemColor color = launch->Color();
    uint32_t mask = engine.layers().Mask({board_layers::kBall});
    float lowest = mainscript::Instance ? mainscript::Instance->lowerLineAngle : -2.5f;

    double bestScore = -1;
    eng::Vec2 best{from.x, from.y + 5};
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
        Group g = GroupOf(b, color);
        double score = g.size + (g.touchesPet ? 10 : 0) + 0.01 * to.y;
        if (score > bestScore) {
            bestScore = score;
            best = to;
        }
    }
    return best;
}

int BotCommand(const std::vector<std::string>& args) {
    int level = 1;
    std::string out;
    AppOptions options;
    options.manualClock = true;
    options.manualStart = eng::DateTime(2026, 6, 15, 12, 0, 0, 0, eng::DateTimeKind::Local);
    options.target = RenderTarget::None;
    options.audio = false;
    options.seed = 1;
    int maxShots = 200;
    auto usage = [] {
        std::fprintf(stderr, "usage: pomelia-sim bot --level N [--seed S] --out SCRIPT\n");
        return 2;
    };
    if (args.size() % 2 != 0) return usage();
    for (size_t i = 0; i < args.size(); i += 2) {
        const std::string& a = args[i];
        const std::string& v = args[i + 1];
        if (a == "--level") {
            if (!ParseLevelNumber(v, level)) return usage();
        } else if (a == "--seed") {
            if (!ParseSeed(v, options.seed)) return usage();
        } else if (a == "--out")
            out = v;
        else
            return usage();
    }
    if (level < 1 || out.empty()) return usage();
    auto engine = StartHeadlessLevel(options, level);
    auto* input = engine->Get<eng::Input>();
    auto toScreen = [&](eng::Vec2 w) {
        eng::Vec2 screen{static_cast<float>(input->ScreenWidth()), static_cast<float>(input->ScreenHeight())};
        eng::Camera* cam = eng::Camera::Main(*engine);
        return cam ? cam->WorldToScreen(w, screen) : w;
    };
    std::vector<std::string> lines = {
        fmt::format("# level {}, seed {}: written by pomelia-sim bot", level, options.seed)};
    auto finished = [] {
        GameState s = GameEvent::Status();
        return s == GameState::WinMenu || s == GameState::GameOver || s == GameState::PreFailed;
    };
    // The loop mirrors what `run` does with the script it writes, frame for frame, so the replay is exact.
    double limit = 900;
    int shots = 0, idle = 0;
    auto flushIdle = [&] {
        // `wait S` steps while less than S has passed: (n - 0.5) frames' worth steps exactly n frames.
        if (idle > 0) lines.push_back(fmt::format("wait {:.5f}", (idle - 0.5) * kFrame));
        idle = 0;
    };
    while (!finished() && engine->clock().Time() < limit && shots < maxShots) {
        if (GameEvent::Status() != GameState::Playing) {
            flushIdle();
            while (GameEvent::Status() != GameState::Playing && !finished() && engine->clock().Time() < limit)
                engine->Frame(kFrame);
            if (GameEvent::Status() != GameState::Playing) break;  // the closing until covers these frames
            lines.push_back("until Playing 60");
        }
        if (auto tip = TipButton(*engine)) {
            // The level's tip covers the board: press its "Got it!" as `click` does, then let it go.
            flushIdle();
            lines.push_back(std::string("click ") + kTipButton);
            input->PushPointerDown(*tip);
            engine->Frame(kFrame);
            input->PushPointerUp(*tip);
            engine->Frame(kFrame);
            engine->Frame(kFrame);
            for (int n = 0; n < 60 && TipShowing(*engine); ++n, ++idle) engine->Frame(kFrame);
            continue;
        }
        auto aim = BotAim(*engine);
        if (!aim) {
            if (++idle > 60 * 30) break;  // nothing to shoot for half a minute: give up
            engine->Frame(kFrame);
            continue;
        }
        flushIdle();
        // Round to what the script holds so the replay aims exactly here.
        eng::Vec2 p{std::round(aim->x * 1000) / 1000, std::round(aim->y * 1000) / 1000};
        lines.push_back(fmt::format("shoot {} {}", p.x, p.y));
        input->PushPointerDown(toScreen(p));
        engine->Frame(kFrame);
        input->PushPointerUp(toScreen(p));
        engine->Frame(kFrame);
        ++shots;
        // The turn starts at the next physics step: give it a few frames before aiming again.
        for (int n = 0; n < 10 && GameEvent::Status() == GameState::Playing; ++n, ++idle)
            engine->Frame(kFrame);
    }
    flushIdle();
    GameState end = GameEvent::Status();
    lines.push_back(fmt::format("until {} 120", ToString(end)));
    std::ofstream f(out);
    for (const auto& l : lines) f << l << "\n";
    std::fprintf(stderr, "pomelia-sim bot: %d shots, ended in %s, score %d\n", shots,
                 std::string(ToString(end)).c_str(), mainscript::Score());
    return f ? 0 : 1;
}

}  // namespace pomelia
