// pomelia-sim: the game's scenes headless, as fast as the CPU allows.
//   pomelia-sim screenshot --scene NAME --out FILE.png [--window WxH] [--after SECONDS] [--data-dir DIR]
//                          [--seed S]
//   pomelia-sim run (--level N | --level-file PATH | --from-start) [--seed S] [--data-dir DIR] [--input
//   SCRIPT]
//                   [--until STATE] [--max-seconds T] [--dump-state FILE.json] [--screenshot FILE.png]
//                   [--now YYYY-MM-DDTHH:MM:SS]
//   pomelia-sim bot (--level N | --level-file PATH) [--seed S] --out SCRIPT
//   pomelia-sim bot (--level N | --levels A-B | --level-file PATH) --runs K [--seed S] [--jobs J]
//                   [--json FILE]
//   pomelia-sim soak [--level N]... [--level-file PATH]... [--seconds T] [--seed S] [--out DIR]
// Every command also takes --config FILE: a JSON file overriding the packaged platform configuration.
// Exit codes: 0 done, 2 bad arguments, 1 the screenshot could not be written (run, bot and soak: see
// their headers).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/cli.h"
#include "app/sim_bot.h"
#include "app/sim_run.h"
#include "app/sim_soak.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "platform/config/platform_config.h"
#include "scenes/game_app.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

int Usage(const char* why) {
    if (why) std::fprintf(stderr, "pomelia-sim: %s\n", why);
    std::fprintf(
        stderr,
        "usage: pomelia-sim screenshot --scene NAME --out FILE.png [--window WxH] [--after SECONDS]\n"
        "                              [--data-dir DIR] [--seed S]\n"
        "       pomelia-sim run ...    pomelia-sim bot ...    pomelia-sim soak ...\n");
    return 2;
}

int Screenshot(const std::vector<std::string>& args) {
    std::string scene, out, dataDir;
    double after = 0.5;
    pomelia::AppOptions options;
    options.manualClock = true;
    options.manualStart = eng::Clock::System().Now();
    options.target = pomelia::RenderTarget::Offscreen;
    options.audio = false;
    options.seed = 1;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool hasValue = i + 1 < args.size();
        if (a == "--scene" && hasValue)
            scene = args[++i];
        else if (a == "--out" && hasValue)
            out = args[++i];
        else if (a == "--data-dir" && hasValue)
            dataDir = args[++i];
        else if (a == "--window" && hasValue) {
            if (!pomelia::ParseWindowSize(args[++i], options.width, options.height))
                return Usage("--window takes WxH");
        } else if (a == "--after" && hasValue) {
            if (!pomelia::ParseSeconds(args[++i], after))
                return Usage("--after takes a number of seconds from 0 to 86400");
        } else if (a == "--seed" && hasValue) {
            if (!pomelia::ParseSeed(args[++i], options.seed))
                return Usage("--seed takes a whole number from 1 to 18446744073709551615");
        } else {
            return Usage(("unknown argument " + a).c_str());
        }
    }
    if (scene.empty() || out.empty()) return Usage("--scene and --out are required");
    options.dataDir = dataDir;
    auto engine = pomelia::CreateGameEngine(options);
    if (!engine->HasScene(scene)) {
        std::fprintf(stderr, "pomelia-sim: no scene called \"%s\"\n", scene.c_str());
        return 2;
    }
    engine->LoadScene(scene);
    int frames = std::max(1, static_cast<int>(after / kFrame + 0.5));
    for (int i = 0; i < frames; ++i) engine->Frame(kFrame);
    auto* sw = engine->Get<eng::Renderer>()->BackendAs<eng::SoftwareBackend>();
    if (!sw || !sw->SavePng(out)) {
        std::fprintf(stderr, "pomelia-sim: could not write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage(nullptr);
    std::string command = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    // --config belongs to every command: taken off here so each command reads only its own options.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--config") continue;
        if (i + 1 >= args.size()) return Usage("--config takes a file");
        plat::PlatformConfig scratch;
        if (!plat::ApplyConfigFile(scratch, args[i + 1]))
            return Usage("--config takes a readable JSON object file");
        pomelia::SetToolConfigFile(args[i + 1]);
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        break;
    }
    if (command == "screenshot") return Screenshot(args);
    if (command == "run") return pomelia::RunCommand(args);
    if (command == "bot") return pomelia::BotCommand(args);
    if (command == "soak") return pomelia::SoakCommand(args);
    return Usage(("unknown command " + command).c_str());
}
