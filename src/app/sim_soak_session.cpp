// pomelia-sim soak: one session. A seeded player picks random actions while the session is Playing and
// runs each as an input script line through the same host `run` uses; between lines it only reads the
// game, so the script written replays frame for frame.

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/sim_bot.h"
#include "app/sim_run.h"
#include "app/sim_script.h"
#include "app/sim_soak.h"
#include "board/ball.h"
#include "board/creator_ball.h"
#include "board/level_data.h"
#include "board/square.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/core/engine.h"
#include "play/lamp.h"
#include "progress/init_script.h"
#include "progress/menus/boost_shop.h"
#include "progress/menus/menu_manager.h"

namespace pomelia {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// A state between turns (banners, the resume after a menu, the lose sequence) passes within this.
constexpr double kStateLimit = 30;
// The win sequence pushes out one bubble per move left: it ends within this, plus this per move.
constexpr double kWinLimit = 30;
constexpr double kWinPerMove = 0.25;
// Random release points: the width of the field and the release band (above the lowest aim line).
constexpr double kAimHalfWidth = 4.3;
constexpr double kAimLow = -2.4;
constexpr double kAimHigh = 5.9;
// A run of frames spent waiting is written as one wait line.
constexpr int kMaxIdleFrames = 60;

constexpr const char* kBoostButtons[] = {"CanvasPowerups/BoostExtra", "CanvasPowerups/BoostColorBall",
                                         "CanvasPowerups/BoostAim"};
constexpr const char* kLamps[] = {"Lamp1", "Lamp2", "Lamp3", "Lamp4"};
constexpr const char* kPowerupCanvas = "CanvasPowerups";
constexpr const char* kBoostShopBuy = "CanvasBoosts/MenuBoostShop/Panel/Buy";
constexpr const char* kBoostShopClose = "CanvasBoosts/MenuBoostShop/Panel/Close";
constexpr const char* kPurchasedOk = "CanvasBoosts/MenuPurchased/Panel/Ok";

// The player's own random choices (SplitMix64), apart from the game's generator.
class Choices {
public:
    explicit Choices(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from 0 to n - 1.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    // A number from `low` to `high`, to a thousandth (as a script line holds it).
    double Between(double low, double high) {
        const double unit = static_cast<double>(Next() >> 11) / static_cast<double>(1ull << 53);
        return std::round((low + (high - low) * unit) * 1000) / 1000;
    }

private:
    uint64_t state_;
};

bool IsEnd(const std::string& state) {
    return state == "WinMenu" || state == "PreFailed" || state == "GameOver";
}

class SoakPlayer {
public:
    // Errors from number `errorsFrom` on (those of the level's start included) fail the session.
    SoakPlayer(eng::Engine& engine, size_t errorsFrom, uint64_t seed, std::ostream& script)
        : engine_(engine),
          errorsFrom_(errorsFrom),
          host_(MakeGameSimHost(engine, errorsFrom_)),
          choices_(seed),
          script_(script),
          start_(host_->GameTime()) {}

    SoakSessionResult Play(double budget) {
        while (result_.failure.empty() && Elapsed() < budget) {
            const std::string state = host_->StateName();
            if (IsEnd(state)) {
                result_.end = state;
                break;
            }
            if (state == "Playing") {
                Act();
            } else if (state == "WinProccess" || state == "WinBanner") {
                const double limit = kWinLimit + kWinPerMove * LevelData::LimitAmount();
                WaitWhile([this] { return InWinSequence(); }, limit, "the win sequence did not end");
            } else {
                WaitWhile([this, state] { return host_->StateName() == state; },
                          state == "BlockedGame" ? kSoakTurnLimit : kStateLimit,
                          fmt::format("the session stayed in {}", state));
            }
            CheckErrors();
        }
        FlushIdle();
        if (!result_.failure.empty()) Write("# FAILED: " + result_.failure);
        Write(fmt::format("# end: {} with {} moves left at {:.4f} s", host_->StateName(),
                          LevelData::LimitAmount(), host_->GameTime()));
        result_.seconds = Elapsed();
        return result_;
    }

private:
    double Elapsed() const { return host_->GameTime() - start_; }
    bool InWinSequence() const {
        const std::string s = host_->StateName();
        return s == "WinProccess" || s == "WinBanner";
    }

    void Write(const std::string& line) {
        ++lines_;
        script_ << line << "\n";
        script_.flush();
    }

    void Fail(const std::string& what) {
        if (result_.failure.empty()) result_.failure = fmt::format("script line {}: {}", lines_, what);
    }

    // One frame, kept as part of the next wait line.
    void IdleFrame() {
        host_->StepFrame();
        if (++idle_ >= kMaxIdleFrames) FlushIdle();
    }
    void FlushIdle() {
        // `wait S` steps while less than S has passed: (n - 0.5) frames' worth steps exactly n frames.
        if (idle_ > 0) Write(fmt::format("wait {:.5f}", (idle_ - 0.5) * kFrame));
        idle_ = 0;
    }

    // Runs one script line; a line that fails is a failure of the session.
    bool Run(const std::string& line) {
        FlushIdle();
        Write(line);
        std::string error;
        auto commands = ParseSimScript(line, error);
        if (!commands) {
            Fail(fmt::format("the soak wrote a bad line \"{}\": {}", line, error));
            return false;
        }
        std::string message;
        if (RunSimScript(*commands, *host_, kStateLimit, message) != SimResult::Done) {
            Fail(fmt::format("\"{}\" did not run: {}", line, message));
            return false;
        }
        return true;
    }

    template <typename Pred>
    void WaitWhile(Pred pred, double limit, const std::string& what) {
        const double from = host_->GameTime();
        while (pred()) {
            if (host_->GameTime() - from >= limit) {
                Fail(fmt::format("{} within {} s (state {})", what, limit, host_->StateName()));
                return;
            }
            IdleFrame();
        }
    }

    void CheckErrors() {
        const std::vector<std::string> errors = eng::Log::ErrorsSince(errorsFrom_);
        if (!errors.empty())
            Fail(fmt::format("an error was logged: {}{}", errors.front(),
                             errors.size() > 1 ? fmt::format(" (and {} more)", errors.size() - 1) : ""));
    }

    void CheckMoves(int32_t expected, const std::string& after) {
        const int32_t moves = LevelData::LimitAmount();
        if (moves != expected) Fail(fmt::format("{}: {} moves left, expected {}", after, moves, expected));
    }

    eng::Object* Widget(const std::string& path) const {
        const size_t slash = path.find('/');
        eng::Object* root = engine_.Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        eng::Object* o = root->Find(path.substr(slash + 1));
        return o && o->ActiveInHierarchy() ? o : nullptr;
    }

    // A popup over the field takes the next action: buy when the gems suffice, otherwise close.
    bool AnswerPopup() {
        MenuManager* menus = MenuManager::Instance.Get();
        if (!menus) return false;
        if (eng::Object* shop = menus->MenuBoostShop.Get(); shop && shop->ActiveInHierarchy()) {
            const BoostShop* offer = shop->Get<BoostShop>();
            const size_t kind = offer ? static_cast<size_t>(offer->boostType) : 0;
            const bool canPay =
                offer && kind < offer->prices.size() && InitScript::Gems >= offer->prices[kind];
            const char* button = canPay && Widget(kBoostShopBuy) ? kBoostShopBuy : kBoostShopClose;
            if (Widget(button))
                Run(fmt::format("click {}", button));
            else
                IdleFrame();  // still sliding in
            return true;
        }
        if (eng::Object* done = menus->MenuPurchased.Get(); done && done->ActiveInHierarchy()) {
            if (Widget(kPurchasedOk))
                Run(fmt::format("click {}", kPurchasedOk));
            else
                IdleFrame();
            return true;
        }
        return false;
    }

    void Act() {
        if (AnswerPopup()) return;
        const int pick = choices_.Below(100);
        if (pick < 62)
            Shoot();
        else if (pick < 70)
            Press("click Change");
        else if (pick < 77)
            Press(fmt::format("click {}", kBoostButtons[choices_.Below(3)]));
        else if (pick < 88)
            UseLamp();
        else
            for (int n = 1 + choices_.Below(40); n > 0 && host_->StateName() == "Playing"; --n) IdleFrame();
    }

    // A press that is not a shot must not take a move.
    void Press(const std::string& line) {
        const int32_t moves = LevelData::LimitAmount();
        if (!Run(line)) return;
        if (host_->StateName() == "Playing") CheckMoves(moves, fmt::format("after \"{}\"", line));
        ++result_.actions;
    }

    // Taps a lit lamp when there is one, else any lamp the level shows (which does nothing).
    void UseLamp() {
        std::vector<std::string> shown, lit;
        for (const char* name : kLamps) {
            const std::string path = std::string(kPowerupCanvas) + "/" + name;
            eng::Object* o = Widget(path);
            if (!o) continue;
            shown.push_back(path);
            if (const Lamp* lamp = o->Get<Lamp>(); lamp && lamp->Gauge() >= 1) lit.push_back(path);
        }
        const std::vector<std::string>& from = lit.empty() ? shown : lit;
        if (from.empty()) {
            Shoot();
            return;
        }
        Press("click " + from[static_cast<size_t>(choices_.Below(static_cast<int>(from.size())))]);
    }

    Ball* LaunchBubble() const {
        const eng::Object* slot = engine_.Find(Square::kLaunchSlot);
        const Square* launch = slot ? slot->Get<Square>() : nullptr;
        return launch ? launch->Busy() : nullptr;
    }

    eng::Vec2 LaunchPoint() const {
        const eng::Object* slot = engine_.Find(Square::kLaunchSlot);
        return slot ? slot->Position() : eng::Vec2{0, 0};
    }

    void Shoot() {
        const std::optional<eng::Vec2> aim = BotAim(engine_);
        if (!aim) {
            IdleFrame();  // the launcher is not ready yet
            return;
        }
        // A bubble above the screen is aimed at along the same line, through a point the finger can reach.
        eng::Vec2 at = *aim;
        if (const eng::Vec2 from = LaunchPoint(); at.y > kAimHigh && at.y > from.y)
            at = from + (at - from) * static_cast<float>((kAimHigh - from.y) / (at.y - from.y));
        double x = std::round(double{at.x} * 1000) / 1000, y = std::round(double{at.y} * 1000) / 1000;
        if (choices_.Below(2) == 0) {
            x = choices_.Between(-kAimHalfWidth, kAimHalfWidth);
            y = choices_.Between(kAimLow, kAimHigh);
        }
        const int32_t before = LevelData::LimitAmount();
        const eng::Ref<Ball> ready(LaunchBubble());
        const std::string line = fmt::format("shoot {} {}", x, y);
        if (!Run(line)) return;
        if (!ready || !ready->launched) {
            CheckMoves(before, fmt::format("after \"{}\", which fired nothing", line));
            return;
        }
        ++result_.shots;
        CheckMoves(before - 1, fmt::format("right after the launch of \"{}\"", line));
        if (const std::string state = host_->StateName(); state != "BlockedGame")
            Fail(fmt::format("the launch of \"{}\" left the session {}, not BlockedGame", line, state));
        WaitWhile([this] { return host_->StateName() == "BlockedGame"; }, kSoakTurnLimit,
                  fmt::format("the turn of \"{}\" did not end", line));
        if (result_.failure.empty()) CheckMoves(before - 1, fmt::format("after the turn of \"{}\"", line));
    }

    eng::Engine& engine_;
    size_t errorsFrom_;
    std::unique_ptr<SimHost> host_;
    Choices choices_;
    std::ostream& script_;
    double start_;
    int idle_ = 0;
    int lines_ = 1;  // the script's first line is its heading
    SoakSessionResult result_;
};

}  // namespace

SoakSessionResult RunSoakSession(const SoakLevel& level, uint64_t seed, double budget, std::ostream& script) {
    const int number = level.file.empty() ? level.number : 1;
    script << fmt::format("# pomelia-sim soak: level {}, seed {}\n",
                          level.file.empty() ? std::to_string(number) : level.file, seed);
    AppOptions options;
    options.manualClock = true;
    options.manualStart = eng::DateTime(2026, 6, 15, 12, 0, 0, 0, eng::DateTimeKind::Local);
    options.target = RenderTarget::None;
    options.audio = false;
    options.seed = seed;
    if (!level.file.empty()) eng::Resources::Mount("Levels/1", level.file);
    const size_t errorsFrom = eng::Log::ErrorCount();
    auto engine = StartHeadlessLevel(options, number, kSoakBoosts);
    SoakSessionResult result;
    if (!creatorBall::Instance || !creatorBall::Instance->built) {
        const std::vector<std::string> errors = eng::Log::ErrorsSince(errorsFrom);
        result.failure = "the level did not load" + (errors.empty() ? std::string() : ": " + errors.front());
    } else {
        SoakPlayer player(*engine, errorsFrom, seed, script);
        result = player.Play(budget);
    }
    engine->Quit();
    engine.reset();
    if (!level.file.empty()) eng::Resources::Unmount("Levels/1");
    return result;
}

}  // namespace pomelia
