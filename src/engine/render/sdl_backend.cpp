#include "engine/render/sdl_backend.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace eng {
namespace {

// An SDL texture that keeps its device (and so its renderer) alive.
class SdlTexture : public Texture {
public:
    SdlTexture(std::shared_ptr<SdlDevice> device, SDL_Texture* texture, int w, int h)
        : Texture(w, h), device_(std::move(device)), texture_(texture) {}
    ~SdlTexture() override { SDL_DestroyTexture(texture_); }
    SDL_Texture* Native() const override { return texture_; }
    const SdlDevice* Device() const { return device_.get(); }

private:
    std::shared_ptr<SdlDevice> device_;
    SDL_Texture* texture_;
};

SDL_Color ToSdl(Color c) {
    return {Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), Color::Byte(c.a)};
}

}  // namespace

SdlDevice::~SdlDevice() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
    if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlBackend::SdlBackend(std::shared_ptr<SdlDevice> device) : device_(std::move(device)) {
    SDL_SetRenderDrawBlendMode(device_->renderer, SDL_BLENDMODE_BLEND);
}

int SdlBackend::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(device_->renderer, &w, &h);
    return w;
}

int SdlBackend::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(device_->renderer, &w, &h);
    return h;
}

TexturePtr SdlBackend::CreateTexture(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(device_->renderer, surface);
    if (!t) {
        Log::Error("Could not upload a {}x{} texture: {}", surface->w, surface->h, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(device_, t, surface->w, surface->h);
}

void SdlBackend::BeginFrame(Color clear) {
    stats_ = {};
    SDL_RenderSetClipRect(device_->renderer, nullptr);
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(device_->renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(device_->renderer);
}

void SdlBackend::SetClip(const IntRect* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(device_->renderer, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(device_->renderer, &r);
}

void SdlBackend::FillRect(const Rect& dst, Color color) {
    ++stats_.rects;
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(device_->renderer, c.r, c.g, c.b, c.a);
    SDL_FRect r{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderFillRectF(device_->renderer, &r);
}

void SdlBackend::DrawSprite(const Texture& texture, const SpriteDraw& d) {
    SDL_Texture* t = texture.Native();
    if (!t) return;
    ++stats_.sprites;
    SDL_Color c = ToSdl(d.tint);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_Rect src{static_cast<int>(d.uv.x * texture.Width() + 0.5f),
                 static_cast<int>(d.uv.y * texture.Height() + 0.5f),
                 static_cast<int>(d.uv.w * texture.Width() + 0.5f),
                 static_cast<int>(d.uv.h * texture.Height() + 0.5f)};
    if (src.w <= 0 || src.h <= 0) return;
    SDL_FRect dst{d.dst.x, d.dst.y, d.dst.w, d.dst.h};
    bool whole = src.x == 0 && src.y == 0 && src.w == texture.Width() && src.h == texture.Height();
    if (d.angle == 0 && !d.flipX && !d.flipY) {
        SDL_RenderCopyF(device_->renderer, t, whole ? nullptr : &src, &dst);
        return;
    }
    int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(device_->renderer, t, whole ? nullptr : &src, &dst, d.angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlBackend::DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount) {
    if (vertexCount <= 0) return;
    SDL_Texture* t = texture ? texture->Native() : nullptr;
    if (texture && !t) return;
    if (t) {
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    scratch_.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        scratch_[i] = SDL_Vertex{{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    stats_.triangles += (indices ? indexCount : vertexCount) / 3;
    SDL_RenderGeometry(device_->renderer, t, scratch_.data(), vertexCount, indices, indices ? indexCount : 0);
}

}  // namespace eng
