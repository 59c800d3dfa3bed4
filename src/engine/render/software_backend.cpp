/*
 * Runs SDL's software renderer over a surface in memory, so a finished frame can be read pixel by
 * pixel or saved as a PNG. Create checks the size and builds the surface, then the renderer on it.
 * Ending a frame flushes the queued draws into that surface, which must happen before ReadPixel or
 * SavePng looks at it.
 */
#include "engine/render/software_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/log.h"

namespace eng {

std::unique_ptr<SoftwareBackend> SoftwareBackend::Create(int width, int height) {
    constexpr int kMaxSide = 8192;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        Log::Error("Off-screen size {}x{} is not valid; use 1..{} pixels per side.", width, height, kMaxSide);
        return nullptr;
    }
    // The device owns each SDL object as it is made, so the early returns below need no clean-up.
    auto device = std::make_shared<SdlDevice>();
    device->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!device->surface) {
        Log::Error("Could not make a {}x{} off-screen surface: {}", width, height, SDL_GetError());
        return nullptr;
    }
    device->renderer = SDL_CreateSoftwareRenderer(device->surface);
    if (!device->renderer) {
        Log::Error("Could not create the software renderer: {}", SDL_GetError());
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<SoftwareBackend>(new SoftwareBackend(std::move(device)));
}

void SoftwareBackend::EndFrame() {
    // SDL may still hold draws in its queue; without the flush the surface could lack the latest
    // ones.
    SDL_RenderFlush(device_->renderer);
    FrameDone();
}

void SoftwareBackend::EndFrameAreas(const IntRect*, int) {
    EndFrame();
}

Rgba SoftwareBackend::ReadPixel(int x, int y) const {
    SDL_Surface* s = device_->surface;
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    // Pitch counts bytes, and rows may be padded, so the row is found in bytes before indexing
    // 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    Rgba p;
    SDL_GetRGBA(value, s->format, &p.r, &p.g, &p.b, &p.a);
    return p;
}

bool SoftwareBackend::SavePng(const std::string& path) const {
    if (IMG_SavePNG(device_->surface, path.c_str()) != 0) {
        Log::Error("Could not save the screenshot \"{}\": {}", path, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace eng
