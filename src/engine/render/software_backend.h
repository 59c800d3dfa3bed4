#pragma once
// An off-screen backend: SDL's software renderer drawing into a surface. Needs no video subsystem, so it
// runs anywhere (screenshots from the headless tool, pixel tests). Its output matches the software
// renderer in a window bit for bit.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/sdl_backend.h"

namespace eng {

// One pixel read back from the surface, 0..255 per channel.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba&) const = default;
};

class SoftwareBackend : public SdlBackend {
public:
    // A width × height RGBA surface. nullptr, with the reason in the log, for a bad size or when SDL fails.
    static std::unique_ptr<SoftwareBackend> Create(int width, int height);

    // Runs every queued draw; the frame then stays readable until the next BeginFrame.
    void EndFrame() override;
    // The surface keeps its pixels: a frame may redraw only the parts that changed.
    bool KeepsPixels() const override { return true; }
    void EndFrameAreas(const IntRect* areas, int count) override;
    // The pixel at (x, y) of the last finished frame; transparent black outside the surface.
    Rgba ReadPixel(int x, int y) const;
    // Writes the last finished frame as a PNG file. False, with the reason in the log, on failure.
    bool SavePng(const std::string& path) const;
    SDL_Surface* Surface() const { return device_->surface; }

private:
    explicit SoftwareBackend(std::shared_ptr<SdlDevice> device) : SdlBackend(std::move(device)) {}
};

}  // namespace eng
