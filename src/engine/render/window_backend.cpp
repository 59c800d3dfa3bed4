#include "engine/render/window_backend.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace eng {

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
    device->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!device->window) {
        Log::Error("Could not open a {}x{} window: {}", width, height, SDL_GetError());
        return nullptr;
    }
    device->renderer =
        SDL_CreateRenderer(device->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!device->renderer) device->renderer = SDL_CreateRenderer(device->window, -1, SDL_RENDERER_SOFTWARE);
    if (!device->renderer) {
        Log::Error("Could not create a renderer for the window: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<WindowBackend>(new WindowBackend(std::move(device)));
}

void WindowBackend::EndFrame() {
    SDL_RenderPresent(device_->renderer);
}

}  // namespace eng
