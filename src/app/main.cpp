// pomelia: the game in a desktop window, with the mouse as the finger.
//   pomelia [--data-dir DIR] [--window WxH] [--config FILE]

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/cli.h"
#include "app/startup_timing.h"
#include "app/video_driver.h"
#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/window_backend.h"
#include "platform/config/platform_config.h"
#include "progress/map/setup_scene.h"
#include "scenes/game_app.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// Seconds one frame aims at: the game's target frame rate, kept within 15 to 240.
double FrameSeconds(const eng::DisplaySettings& d) {
    return d.targetFrameRate > 0 ? 1.0 / std::clamp(d.targetFrameRate, 15, 240) : kFrameSeconds;
}

// Screen sleep and vertical sync as the game last set them; SDL is told only of changes.
void ApplyDisplaySettings(const eng::DisplaySettings& d, SDL_Renderer* sdlRenderer) {
    static int shownSleep = -1, shownVSync = -1;
    int sleep = d.screenNeverSleeps ? 0 : 1;
    if (sleep != shownSleep) {
        if (sleep)
            SDL_EnableScreenSaver();
        else
            SDL_DisableScreenSaver();
        shownSleep = sleep;
    }
    int vsync = d.vSyncCount > 0 ? 1 : 0;
    if (vsync != shownVSync && sdlRenderer) {
#if SDL_VERSION_ATLEAST(2, 0, 18)
        SDL_RenderSetVSync(sdlRenderer, vsync);
#endif
        shownVSync = vsync;
    }
}
// After the last frame that changed the picture, frames keep coming at the frame rate this long (an
// animation whose picture changes less often than every frame stays smooth) ...
constexpr int kBusyFramesAfterChange = 30;
// ... and then a still app wakes at least this often to poll what is not on a timer (per-frame hooks,
// conditions). Input and anything on a timer wake it earlier.
constexpr double kRestWakeSeconds = 0.1;
constexpr const char* kNoWindow =
    "No window could be opened (is a display available?). pomelia-sim runs the game headless.";

// SDL's video subsystem for the life of the app. Without a display SDL falls back to a driver that
// draws nowhere, and the window would "open" unseen with the game running for ever: main checks the
// driver chosen here before any window is made.
struct VideoGuard {
    bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    VideoGuard() = default;
    VideoGuard(const VideoGuard&) = delete;
    VideoGuard& operator=(const VideoGuard&) = delete;
    ~VideoGuard() {
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// Window coordinates to drawable pixels (they differ on high-density screens).
eng::Vec2 ToPixels(SDL_Window* window, eng::Renderer& renderer, int x, int y) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    eng::Vec2 px = renderer.ScreenSize();
    return {x * px.x / static_cast<float>(ww), y * px.y / static_cast<float>(wh)};
}

void PumpEvents(eng::Engine& engine, SDL_Window* window, eng::Renderer& renderer, eng::Input& input) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                engine.Quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.PushPointerDown(ToPixels(window, renderer, e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.PushPointerUp(ToPixels(window, renderer, e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                input.PushPointerMove(ToPixels(window, renderer, e.motion.x, e.motion.y));
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    input.PushKeyDown(eng::Key::Escape);
                if (e.key.keysym.sym == SDLK_F1) input.PushKeyDown(eng::Key::F1);
                if (e.key.keysym.sym == SDLK_F2) input.PushKeyDown(eng::Key::F2);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        engine.Focus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        engine.Focus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        engine.Pause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        engine.Pause(false);
                        renderer.Invalidate();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // The window system may have dropped the picture: show it again.
                        renderer.Invalidate();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                engine.Pause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                engine.Pause(false);
                break;
            default:
                break;
        }
    }
    eng::Vec2 px = renderer.ScreenSize();
    input.SetScreenSize(static_cast<int>(px.x), static_cast<int>(px.y));
}

// Seconds on the performance counter.
double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Large blocks (textures, sound clips, the renderer's scaled copies) are mapped and unmapped on their own
// rather than carved from the heap: glibc would otherwise raise its threshold after the first such block is
// freed and keep later ones in the heap, where the memory of the textures a menu's opening animation
// passed through stays resident after they are gone.
void KeepLargeBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    pomelia::StartupTiming timing(Now(), SetupScene::kSplashSeconds);
    KeepLargeBlocksOutOfTheHeap();
    pomelia::AppOptions options;
    options.dataDir = pomelia::DefaultDataDir();
    options.logToFile = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--data-dir" && i + 1 < argc) {
            options.dataDir = argv[++i];
        } else if (a == "--window" && i + 1 < argc) {
            if (!pomelia::ParseWindowSize(argv[++i], options.width, options.height)) {
                std::fprintf(stderr, "pomelia: --window takes WxH, e.g. 540x960\n");
                return 2;
            }
        } else if (a == "--config" && i + 1 < argc) {
            options.configFile = argv[++i];
        } else {
            std::fprintf(stderr, "usage: pomelia [--data-dir DIR] [--window WxH] [--config FILE]\n");
            return 2;
        }
    }
    if (!options.configFile.empty()) {
        plat::PlatformConfig scratch;
        if (!plat::ApplyConfigFile(scratch, options.configFile)) {
            std::fprintf(stderr, "pomelia: --config takes a readable JSON object file\n");
            return 2;
        }
    }

    // Held for the whole run, so that the window is opened on the driver checked here.
    VideoGuard video;
    if (!video.started) {
        eng::Log::Error(kNoWindow);
        eng::Log::Error("SDL video did not start: {}", SDL_GetError());
        return 1;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver();
        !pomelia::WindowDriverAccepted(driver, std::getenv("SDL_VIDEODRIVER"))) {
        eng::Log::Error(kNoWindow);
        eng::Log::Error(
            "SDL chose its \"{}\" video driver, which shows no window; set SDL_VIDEODRIVER={} to run on it "
            "all the same.",
            driver ? driver : "", driver ? driver : "");
        return 1;
    }

    auto engine = pomelia::CreateGameEngine(options);
    auto* renderer = engine->Get<eng::Renderer>();
    auto* input = engine->Get<eng::Input>();
    auto* window = renderer->BackendAs<eng::WindowBackend>();
    if (!window) {
        eng::Log::Error(kNoWindow);
        return 1;
    }
    if (auto line = timing.WindowShown(Now())) eng::Log::Info("{}", *line);
    // The splash first; it sends a new player into level 1 and everyone else to the map.
    engine->LoadScene("startup");

    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    int framesSinceChange = 0;
    while (!engine->QuitRequested()) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        const double frameStartedAt = Now();
        PumpEvents(*engine, window->Window(), *renderer, *input);
        ApplyDisplaySettings(renderer->display, window->NativeRenderer());
        double dt = static_cast<double>(frameStart - last) / static_cast<double>(freq);
        last = frameStart;
        engine->Frame(dt);
        framesSinceChange = renderer->LastFrameDrawn() ? 0 : framesSinceChange + 1;
        if (const eng::Scene* scene = engine->ActiveScene();
            auto line = timing.FrameEnded(frameStartedAt, Now(), scene ? scene->Name() : "",
                                          renderer->LastFrameDrawn()))
            eng::Log::Info("{}", *line);
        double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(freq);
        // A drawn frame: vsync normally paces the loop; the cap keeps it from spinning when vsync is off
        // or missing. A frame that looked the same was not presented: the loop waits for input, for the
        // next timed change or for the next poll, whichever comes first (never less than a frame: a
        // change due now is picked up by the next frame at the frame rate).
        const double frame = FrameSeconds(renderer->display);
        double wait = frame - spent;
        if (framesSinceChange > kBusyFramesAfterChange)
            wait = std::clamp(engine->SecondsUntilTimedChange(), frame, std::max(frame, kRestWakeSeconds)) -
                   spent;
        if (wait <= 0) continue;
        auto ms = static_cast<int>(wait * 1000.0);
        if (renderer->LastFrameDrawn())
            SDL_Delay(static_cast<Uint32>(ms));
        else
            SDL_WaitEventTimeout(nullptr, ms);
    }
    engine->Quit();
    return 0;
}
