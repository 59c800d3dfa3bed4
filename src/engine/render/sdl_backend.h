#pragma once
// What the window and the off-screen backends share: drawing through an SDL_Renderer.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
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

// With SDL's software renderer a sprite drawn at a size other than its texture's is first scaled once to
// that size and kept (for as long as it keeps being drawn at it); every frame then copies it pixel for
// pixel. That saves re-scaling each frame, and its pixels no longer depend on where a clip cuts it (a
// clipped scaled copy samples the texture at other places), so that part of a frame can be redrawn.
class SdlBackend : public RenderBackend {
public:
    ~SdlBackend() override;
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

    bool ClipExact(const Texture& texture, const SpriteDraw& draw) const override;
    void ClearArea(const IntRect& area, Color clear) override;

    SDL_Renderer* NativeRenderer() const { return device_->renderer; }
    // Whether the renderer is SDL's software one (it draws into memory that keeps its pixels).
    bool Software() const { return software_; }
    // Scaled copies of sprites held (see above).
    size_t ScaledCopies() const { return scaled_.size(); }

protected:
    // Takes over a device whose renderer is made; sets the blend mode used by flat draws.
    explicit SdlBackend(std::shared_ptr<SdlDevice> device);
    // Drops scaled copies no frame has drawn for a while; called as each frame ends.
    void FrameDone();
    std::shared_ptr<SdlDevice> device_;

private:
    // A texture's part drawn at a size: what a scaled copy is made for.
    struct ScaledKey {
        uint64_t serial;
        int sx, sy, sw, sh, w, h;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& k) const;
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        uint64_t lastFrame = 0;
    };
    // Whether a sprite drawn at w × h pixels from a src.w × src.h part gets a scaled copy.
    bool UsesScaledCopy(const SDL_Rect& src, int w, int h) const;
    // The scaled copy of `src` of `texture` at w × h; nullptr when it cannot be made.
    SDL_Texture* ScaledCopy(const Texture& texture, const SDL_Rect& src, int w, int h);
    // The part of `texture` a sprite draw takes, in texels.
    static SDL_Rect SourceRect(const Texture& texture, const SpriteDraw& d);

    std::vector<SDL_Vertex> scratch_;
    bool software_ = false;
    IntRect clip_;  // the clip in force (w 0: none), put back after drawing into a scaled copy
    bool clipped_ = false;
    uint64_t frame_ = 0;
    std::unordered_map<ScaledKey, Scaled, ScaledKeyHash> scaled_;
};

}  // namespace eng
