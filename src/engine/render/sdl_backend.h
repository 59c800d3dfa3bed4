#pragma once
// What the window and the off-screen backends share: drawing through an SDL_Renderer.

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/backend.h"

namespace eng {

// The SDL objects behind a backend, destroyed together in the right order (renderer, then window or
// surface) when the backend and the last of its textures are gone.
struct SdlDevice {
    SDL_Renderer* renderer = nullptr;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    bool ownsVideo = false;  // SDL's video subsystem was started for this device
    ~SdlDevice();
};

class SdlBackend : public RenderBackend {
public:
    int Width() const override;
    int Height() const override;
    bool DrawsPixels() const override { return true; }
    TexturePtr CreateTexture(SDL_Surface* surface) override;
    void BeginFrame(Color clear) override;
    void SetClip(const IntRect* clip) override;
    void FillRect(const Rect& dst, Color color) override;
    void DrawSprite(const Texture& texture, const SpriteDraw& draw) override;
    void DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override;

    SDL_Renderer* NativeRenderer() const { return device_->renderer; }

protected:
    // Takes over a device whose renderer is made; sets the blend mode used by flat draws.
    explicit SdlBackend(std::shared_ptr<SdlDevice> device);
    std::shared_ptr<SdlDevice> device_;

private:
    std::vector<SDL_Vertex> scratch_;
};

}  // namespace eng
