#include "engine/render/window_backend.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/base/log.h"

namespace eng {
namespace {

// The render driver SDL would pick for an accelerated window: the one named by SDL_RENDER_DRIVER, or
// the first that is not the software renderer. -1 when there is none (SDL then chooses itself).
int PreferredRenderDriver() {
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0 || !info.name) continue;
        if (wanted && *wanted ? SDL_strcasecmp(info.name, wanted) == 0
                              : (info.flags & SDL_RENDERER_ACCELERATED) != 0)
            return i;
    }
    return -1;
}

bool UsesOpenGl(int driver) {
    SDL_RendererInfo info;
    return SDL_GetRenderDriverInfo(driver, &info) == 0 && info.name &&
           SDL_strncmp(info.name, "opengl", 6) == 0;
}

}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::Create(const std::string& title, int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Window size {}x{} is not valid; use a positive width and height.", width, height);
        return nullptr;
    }
    auto device = std::make_shared<SdlDevice>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("Could not start SDL video: {}. Set SDL_VIDEODRIVER or use the null renderer.",
                   SDL_GetError());
        return nullptr;
    }
    device->ownsVideo = true;
    // Software OpenGL (Mesa's llvmpipe) would start a rasterising thread per core and keep them all busy
    // on a portrait window one core draws easily; a value the user set is kept.
    setenv("LP_NUM_THREADS", "1", 0);
#if defined(__linux__) && !defined(__ANDROID__)
    // The desktop build draws with SDL's software renderer into the window's own surface (no OpenGL):
    // measured under Xvfb on the game's screens it costs about half the processor time of OpenGL on
    // Mesa's llvmpipe while aiming (32 % against 60 % of a core), loads no GL driver (resident memory
    // 105 MB against 188 MB) and runs four threads against seven; at rest both cost under 1 %. A value the
    // user set (SDL_RENDER_DRIVER=opengl, SDL_FRAMEBUFFER_ACCELERATION) wins over these defaults.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
#endif
    // The window is made with the flags its renderer needs: SDL would otherwise destroy and re-create it
    // for an OpenGL renderer, which costs start-up time and flashes on screen.
    int driver = PreferredRenderDriver();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (driver >= 0 && UsesOpenGl(driver)) flags |= SDL_WINDOW_OPENGL;
    device->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!device->window && (flags & SDL_WINDOW_OPENGL)) {
        // A video driver without OpenGL (the dummy one): the window SDL's renderers can draw into.
        flags &= ~static_cast<Uint32>(SDL_WINDOW_OPENGL);
        driver = -1;
        device->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, flags);
    }
    if (!device->window) {
        Log::Error("Could not open a {}x{} window: {}", width, height, SDL_GetError());
        return nullptr;
    }
    device->renderer =
        SDL_CreateRenderer(device->window, driver, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!device->renderer) device->renderer = SDL_CreateRenderer(device->window, -1, SDL_RENDERER_SOFTWARE);
    if (!device->renderer) {
        Log::Error("Could not create a renderer for the window: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<WindowBackend>(new WindowBackend(std::move(device)));
}

void WindowBackend::EndFrame() {
    SDL_RenderPresent(device_->renderer);
    FrameDone();
}

void WindowBackend::EndFrameAreas(const IntRect* areas, int count) {
    if (!Software()) {
        EndFrame();
        return;
    }
    // The software renderer presents by copying its whole surface to the window; only the parts redrawn
    // need to go. A hidden window shows nothing, as SDL_RenderPresent would.
    SDL_RenderFlush(device_->renderer);
    FrameDone();
    if (count <= 0 || (SDL_GetWindowFlags(device_->window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)))
        return;
    rects_.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) rects_[i] = {areas[i].x, areas[i].y, areas[i].w, areas[i].h};
    if (SDL_UpdateWindowSurfaceRects(device_->window, rects_.data(), count) != 0)
        SDL_RenderPresent(device_->renderer);
}

}  // namespace eng
