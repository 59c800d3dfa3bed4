/*
 * Plays one game session without a window, driven by an input script, and reports it as an exit
 * code, a JSON state dump and a screenshot. RunCommand checks the arguments and parses the script
 * before any engine exists, then starts either the start-up scene or a single level. RunSimScript
 * carries out the commands and reaches the game only through the SimHost interface, which
 * GameSimHost turns into frames, pointer and key events and object lookups. The render target,
 * clock, seed and mounted level file must be settled before the engine is created, because the
 * session starts from them.
 */
#include "app/sim_run.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/cli.h"
#include "app/sim_script.h"
#include "app/text_file.h"
#include "board/creator_ball.h"
#include "core/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "play/game_event.h"
#include "progress/inventory_keys.h"
#include "progress/map/levels_map.h"
#include "progress/map/map_level.h"
#include "progress/menus/animation_manager.h"
#include "progress/menus/component_button.h"
#include "progress/menus/menu_manager.h"
#include "scenes/game_app.h"
#include "scenes/session_dump.h"
#include "scenes/shop_scene.h"

namespace pomelia {
namespace {

// Every frame advances the game by this fixed step instead of measured time, so a run does not
// depend on how fast the machine is.
constexpr double kFrame = 1.0 / 60.0;
// Frames run before the screenshot of a level that failed to load: its message takes 0.35 s to open.
constexpr int kFailedLevelFrames = 30;
// Input scripts and level files larger than these are not what they claim to be.
constexpr size_t kMaxScriptBytes = size_t{64} << 20;
constexpr size_t kMaxLevelFileBytes = size_t{64} << 20;

// Connects script commands to a live engine. It only borrows the engine, which must outlive it.
// Time moves through StepFrame, which Click and MapPoint also call themselves, so those commands
// use up game time.
class GameSimHost : public SimHost {
public:
    // errorsFrom is the log's error count from before the session started, so that a dump can
    // include errors logged while loading.
    GameSimHost(eng::Engine& engine, size_t errorsFrom) : engine_(engine), errorsFrom_(errorsFrom) {}

    void StepFrame() override { engine_.Frame(kFrame); }
    // Real seconds: the same as game seconds, except that they run on while the shop stops the game.
    double GameTime() const override { return engine_.clock().RealTime(); }
    std::string StateName() const override { return std::string(ToString(GameEvent::Status())); }
    bool IsStateName(std::string_view name) const override { return ParseGameState(name).has_value(); }
    // Scripts give world positions while the input queue takes screen positions. The conversion
    // uses the camera as it stands at this call, so a later scroll does not shift an event already
    // pushed.
    void PointerDown(eng::Vec2 world) override { input().PushPointerDown(ToScreen(world)); }
    void PointerMove(eng::Vec2 world) override { input().PushPointerMove(ToScreen(world)); }
    void PointerUp(eng::Vec2 world) override { input().PushPointerUp(ToScreen(world)); }
    void KeyDown(eng::Key key) override { input().PushKeyDown(key); }

    // Tries four lookups and takes the first that finds something: shop target, menu operation,
    // map point, then object path. Their order decides when a name fits more than one. When none
    // fits it returns false and pushes no input.
    bool Click(const std::string& name) override {
        eng::Object* o = shop_scene::ClickTarget(engine_, name);
        if (!o) o = MenuOperationButton(name);
        if (!o) o = MapPoint(name);
        if (!o) o = FindPath(name);
        if (!o) return false;
        eng::Vec2 screen;
        // UI objects are already laid out in screen space, so the click goes to the middle of
        // their rectangle: x 100 and width 40 give 120. Other objects are placed in the world and
        // go through the camera.
        if (auto* rt = o->Get<eng::RectTransform>()) {
            eng::Rect r = rt->ScreenRect();
            screen = {r.x + r.w / 2, r.y + r.h / 2};
        } else {
            screen = ToScreen(o->Position());
        }
        // Press and release fall in separate frames, so the game sees the pointer held down for
        // one. A click takes three frames, or 0.05 s, and one more when MapPoint had to scroll.
        input().PushPointerDown(screen);
        StepFrame();
        input().PushPointerUp(screen);
        StepFrame();
        StepFrame();  // the click lands in the update after the release
        return true;
    }

    bool Screenshot(const std::string& path) override {
        // The pointer is null when the session does not draw with the software backend, and the
        // screenshot then counts as failed.
        auto* sw = engine_.Get<eng::Renderer>()->BackendAs<eng::SoftwareBackend>();
        return sw && sw->SavePng(path);
    }

    bool Dump(const std::string& path) override {
        std::ofstream out(path);
        if (!out) return false;
        out << DumpSession(engine_, errorsFrom_).dump(2) << "\n";
        return static_cast<bool>(out);
    }

private:
    eng::Input& input() const { return *engine_.Get<eng::Input>(); }

    eng::Vec2 ToScreen(eng::Vec2 world) const {
        eng::Vec2 screen{static_cast<float>(input().ScreenWidth()),
                         static_cast<float>(input().ScreenHeight())};
        eng::Camera* cam = eng::Camera::Main(engine_);
        // Without a main camera there is nothing to convert with, so the position is taken as a
        // screen position already.
        return cam ? cam->WorldToScreen(world, screen) : world;
    }

    // "MENU/OPERATION": the showing button of the menu MENU (by the menu holder's names, else by its
    // object's name) that is bound to the menu operation OPERATION, or first the showing button bound to
    // the operation OPERATION of the component MENU (ComponentButton); nullptr when there is none.
    eng::Object* MenuOperationButton(const std::string& name) const {
        const size_t slash = name.find('/');
        const MenuManager* menus = MenuManager::Instance.Get();
        // Only a name with exactly one slash can be an operation. "A/B/C" returns nullptr here and
        // is left to FindPath.
        if (!menus || slash == std::string::npos || name.find('/', slash + 1) != std::string::npos)
            return nullptr;
        const std::string owner = name.substr(0, slash), operation = name.substr(slash + 1);
        // A button bound to an operation of a named component (the bonus windows and their map buttons).
        if (eng::Button* bound = ComponentButton::Find(owner, operation)) return &bound->object();
        eng::Object* menu = menus->MenuByName(owner);
        // A showing menu the holder has no field for (the bonus windows) is found by its object's name.
        if (!menu) menu = engine_.Find(owner);
        const AnimationManager* controller = menu ? menu->Get<AnimationManager>() : nullptr;
        // A hidden menu gives no button, so a script cannot press what a player could not see.
        // Click then goes on to its next lookup.
        if (!controller || !menu->ActiveInHierarchy()) return nullptr;
        eng::Button* button = controller->OperationButton(operation);
        return button ? &button->object() : nullptr;
    }

    // "LevelN" on a running map: the camera scrolls point N into view first, as a player would.
    eng::Object* MapPoint(const std::string& name) {
        LevelsMap* map = LevelsMap::_instance.Get();
        int number = 0;
        // Both tests come before any scrolling, so a name that is no map point costs no frame and
        // leaves the camera alone.
        if (!map || !ParseLevelName(name, number)) return nullptr;
        MapLevel* point = map->GetLevel(number);
        if (!point) return nullptr;
        map->SetCameraToCharacter(number);
        // One frame runs after the scroll and before Click reads the point's position, so the
        // press is aimed with the camera in its new place.
        StepFrame();
        return &point->object();
    }

    static bool ParseLevelName(const std::string& name, int& number) {
        constexpr std::string_view kPrefix = "Level";
        if (name.size() <= kPrefix.size() || name.compare(0, kPrefix.size(), kPrefix) != 0) return false;
        // The number must fill the rest of the name. "Level12" gives 12, while "Level12x",
        // "Level0", "Level-3" and a number too large for int are refused.
        auto r = std::from_chars(name.data() + kPrefix.size(), name.data() + name.size(), number);
        return r.ec == std::errc() && r.ptr == name.data() + name.size() && number >= 1;
    }

    eng::Object* FindPath(const std::string& path) const {
        size_t slash = path.find('/');
        // Without a slash, substr takes the whole text, so a bare name is looked up directly and
        // returned as the engine finds it. For "A/B/C" the engine finds A, and B/C is then
        // searched below it.
        eng::Object* root = engine_.Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        eng::Object* o = root->Find(path.substr(slash + 1));
        // A child found by path must be active along with all its parents, otherwise the click
        // fails instead of landing on something hidden.
        return o && o->ActiveInHierarchy() ? o : nullptr;
    }

    eng::Engine& engine_;
    size_t errorsFrom_;
};

// Also used for a script that cannot be read or parsed, so exit code 2 means that the game was
// never started.
int Usage(const std::string& why) {
    std::fprintf(stderr, "pomelia-sim run: %s\n", why.c_str());
    std::fprintf(
        stderr,
        "usage: pomelia-sim run (--level N | --level-file PATH | --from-start) [--seed S] [--data-dir DIR] "
        "[--input SCRIPT]\n"
        "       [--until STATE] [--max-seconds T] [--dump-state FILE.json] [--screenshot FILE.png]\n"
        "       [--now YYYY-MM-DDTHH:MM:SS] [--boosts N]\n");
    return 2;
}

std::optional<eng::DateTime> ParseNow(const std::string& text) {
    int y, mo, d, h, mi, s;
    char tail;
    // The extra %c catches trailing text. A complete time converts exactly six fields, one
    // followed by "Z" converts seven, and a shortened one fewer than six.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return std::nullopt;
    // The pattern checks only the shape. A date such as 2023-02-30 gets through it and is refused
    // here.
    if (!eng::DateTime::IsValid(y, mo, d, h, mi, s)) return std::nullopt;
    return eng::DateTime(y, mo, d, h, mi, s, 0, eng::DateTimeKind::Local);
}

}  // namespace

// Hands the caller a session in the start-up scene that has already run two frames. The caller
// owns the engine and drives every further frame.
std::unique_ptr<eng::Engine> StartHeadlessSession(const AppOptions& options) {
    auto engine = CreateGameEngine(options);
    engine->LoadScene("startup");
    for (int i = 0; i < 2; ++i) engine->Frame(kFrame);
    return engine;
}

std::unique_ptr<eng::Engine> StartHeadlessLevel(const AppOptions& options, int level, int boosts) {
    auto engine = CreateGameEngine(options);
    // The level number and boost stock go into the store before the scene is loaded, so the scene
    // finds them when it starts.
    engine->store().SetInt("OpenLevel", level);
    // With 0 the stock is not touched, so amounts already in the store stay as they are. A
    // positive number sets all three boosts to that amount rather than adding to it.
    if (boosts > 0)
        for (BoostType kind :
             {BoostType::ExtraSwitchBallsBoost, BoostType::ColorBallBoost, BoostType::AimBoost})
            engine->store().SetInt(std::string(inventory_keys::BoostKey(kind)), boosts);
    engine->store().Save();
    engine->LoadScene("game");
    for (int i = 0; i < 2; ++i) engine->Frame(kFrame);
    return engine;
}

// Gives other code a host without exposing the class. The host keeps a reference, so it must be
// destroyed before the engine.
std::unique_ptr<SimHost> MakeGameSimHost(eng::Engine& engine, size_t errorsFrom) {
    return std::make_unique<GameSimHost>(engine, errorsFrom);
}

int RunCommand(const std::vector<std::string>& args) {
    int level = 0;
    std::string levelFile, dataDir, inputPath, untilState, dumpPath, shotPath;
    double maxSeconds = 600;
    bool fromStart = false;
    int boosts = 0;
    AppOptions options;
    options.manualClock = true;
    // The session clock starts at the machine's current time unless --now replaces it. A run whose
    // outcome depends on the date therefore repeats exactly only with --now.
    options.manualStart = eng::Clock::System().Now();
    options.target = RenderTarget::None;
    options.audio = false;
    options.seed = 1;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The one option without a value, so it is handled before the test that demands one.
        if (a == "--from-start") {
            fromStart = true;
            continue;
        }
        if (i + 1 >= args.size()) return Usage(a + " needs a value");
        const std::string& v = args[++i];
        if (a == "--level") {
            if (!ParseLevelNumber(v, level))
                return Usage(fmt::format("--level takes a level number from 1 to {}", kMaxLevelNumber));
        } else if (a == "--level-file")
            levelFile = v;
        else if (a == "--seed") {
            if (!ParseSeed(v, options.seed))
                return Usage("--seed takes a whole number from 1 to 18446744073709551615");
        } else if (a == "--data-dir")
            dataDir = v;
        else if (a == "--input")
            inputPath = v;
        else if (a == "--until")
            untilState = v;
        else if (a == "--max-seconds") {
            if (!ParseSeconds(v, maxSeconds) || maxSeconds <= 0)
                return Usage(fmt::format("--max-seconds takes a number of seconds above 0 and at most {}",
                                         kMaxToolSeconds));
        } else if (a == "--boosts") {
            int n = -1;
            auto r = std::from_chars(v.data(), v.data() + v.size(), n);
            // The whole text must be a number in range: "3x", an empty value and -1 are all
            // refused.
            if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 0 || n > kMaxBoostStock)
                return Usage(fmt::format("--boosts takes a whole number from 0 to {}", kMaxBoostStock));
            boosts = n;
        } else if (a == "--dump-state")
            dumpPath = v;
        else if (a == "--screenshot")
            shotPath = v;
        else if (a == "--now") {
            auto now = ParseNow(v);
            if (!now) return Usage("--now takes YYYY-MM-DDTHH:MM:SS");
            options.manualStart = *now;
        } else
            return Usage("unknown argument " + a);
    }
    // Level 0 means that no --level was given, since ParseLevelNumber accepts numbers from 1 up.
    if (fromStart && (level != 0 || !levelFile.empty()))
        return Usage("--from-start starts at the start-up scene: leave out --level and --level-file");
    if (!fromStart && level == 0 && levelFile.empty())
        return Usage("--level, --level-file or --from-start is required");
    // Checked before the start, so a misspelt state is reported at once instead of being waited
    // for until the time limit.
    if (!untilState.empty() && !ParseGameState(untilState))
        return Usage("\"" + untilState + "\" is not a state name");

    std::vector<SimCommand> script;
    if (!inputPath.empty()) {
        std::string text, error;
        if (!ReadTextFile(inputPath, kMaxScriptBytes, text, error))
            return Usage(fmt::format("cannot read the script \"{}\": {}", inputPath, error));
        auto parsed = ParseSimScript(text, error);
        if (!parsed) return Usage(inputPath + ", " + error);
        script = std::move(*parsed);
    }
    // The state is appended as the last command, so waiting for it begins only when the whole
    // script has been carried out.
    if (!untilState.empty()) {
        SimCommand c;
        c.kind = SimCommand::Kind::Until;
        c.text = untilState;
        script.push_back(c);
    }
    bool wantsPixels = !shotPath.empty();
    // A screenshot can also be asked for inside the script. Both sources must be known now,
    // because the target is fixed when the engine is created.
    for (const auto& c : script) wantsPixels = wantsPixels || c.kind == SimCommand::Kind::Screenshot;
    if (wantsPixels) options.target = RenderTarget::Offscreen;

    // A level file given alone plays as level 1. With --level 7 as well, it takes the place of
    // level 7.
    if (level == 0) level = 1;
    // The level file stands in for the packaged level of that number while this run lasts.
    struct MountGuard {
        std::string name;
        // Runs on every way out of RunCommand. The guard is declared before the engine, so it is
        // destroyed after it, and the file stays mounted while the engine shuts down. An empty
        // name means nothing was mounted.
        ~MountGuard() {
            if (!name.empty()) eng::Resources::Unmount(name);
        }
    } mount;
    if (!levelFile.empty()) {
        std::string text, error;
        // The text read here is not used further. Reading it first gives a clear message and exit
        // code 4 for an unreadable or oversized file, while the mount takes the path.
        if (!ReadTextFile(levelFile, kMaxLevelFileBytes, text, error)) {
            std::fprintf(stderr, "pomelia-sim run: cannot read the level file \"%s\": %s\n",
                         levelFile.c_str(), error.c_str());
            return 4;
        }
        mount.name = "Levels/" + std::to_string(level);
        eng::Resources::Mount(mount.name, levelFile);
    }
    options.dataDir = dataDir;
    // Must be taken before the engine starts, or errors logged during loading would be missing
    // from the failure message and the dump.
    size_t errorsFrom = eng::Log::ErrorCount();
    auto engine = fromStart ? StartHeadlessSession(options) : StartHeadlessLevel(options, level, boosts);
    // A session from the start-up scene has no board yet, so only a directly started level is
    // tested for one.
    if (!fromStart && (!creatorBall::Instance || !creatorBall::Instance->built)) {
        std::fprintf(stderr, "pomelia-sim run: level %d failed to load\n", level);
        for (const auto& e : eng::Log::ErrorsSince(errorsFrom)) std::fprintf(stderr, "  %s\n", e.c_str());
        // The screenshot shows what the player sees instead of the level, once its message has opened.
        if (!shotPath.empty()) {
            for (int i = 0; i < kFailedLevelFrames; ++i) engine->Frame(kFrame);
            if (!GameSimHost(*engine, errorsFrom).Screenshot(shotPath))
                std::fprintf(stderr, "pomelia-sim run: could not write %s\n", shotPath.c_str());
        }
        return 4;
    }

    GameSimHost host(*engine, errorsFrom);
    std::string message;
    SimResult result = RunSimScript(script, host, maxSeconds, message);
    if (!message.empty()) std::fprintf(stderr, "pomelia-sim run: %s\n", message.c_str());
    // The dump and the screenshot are written whatever the script's result was, so a run that
    // stopped early can be inspected. A failed write returns 1 in place of that result.
    if (!dumpPath.empty() && !host.Dump(dumpPath)) {
        std::fprintf(stderr, "pomelia-sim run: could not write %s\n", dumpPath.c_str());
        return 1;
    }
    if (!shotPath.empty() && !host.Screenshot(shotPath)) {
        std::fprintf(stderr, "pomelia-sim run: could not write %s\n", shotPath.c_str());
        return 1;
    }
    engine->Quit();
    // The numeric values of SimResult are the exit codes of the command, so renumbering them
    // changes what callers see.
    return static_cast<int>(result);
}

}  // namespace pomelia
