#pragma once
// A desktop window drawn through SDL_Renderer with vsync (hardware accelerated when available).

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sdl_backend.h"

namespace eng {

class WindowBackend : public SdlBackend {
public:
    // Opens a resizable window of width × height pixels. nullptr, with the reason in the log, when no
    // window can be made (no display): the caller may fall back to the null backend.
    static std::unique_ptr<WindowBackend> Create(const std::string& title, int width, int height);

    // Shows the frame (vsync paces it).
    void EndFrame() override;
    // Drawn in software, the window's surface keeps its pixels between frames: a frame may redraw and
    // show only the parts that changed.
    bool KeepsPixels() const override { return Software(); }
    // Shows only `areas` of the window's surface again.
    void EndFrameAreas(const IntRect* areas, int count) override;
    // The window, for the input layer (events, size, focus).
    SDL_Window* Window() const { return device_->window; }

private:
    explicit WindowBackend(std::shared_ptr<SdlDevice> device) : SdlBackend(std::move(device)) {}
    std::vector<SDL_Rect> rects_;
};

}  // namespace eng
