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

// The largest scaled copy kept, per side and in pixels (a sprite zoomed past it is scaled as it is drawn).
constexpr int kMaxScaledSide = 4096;
constexpr int64_t kMaxScaledPixels = 4096 * 2048;
// Frames a scaled copy is kept without being drawn, and how often the old ones are looked for.
constexpr uint64_t kScaledKeepFrames = 120;
constexpr uint64_t kScaledSweepFrames = 60;

}  // namespace

SdlDevice::~SdlDevice() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
    if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlBackend::SdlBackend(std::shared_ptr<SdlDevice> device) : device_(std::move(device)) {
    SDL_SetRenderDrawBlendMode(device_->renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(device_->renderer, &info) == 0 && info.name &&
                SDL_strcmp(info.name, "software") == 0;
}

SdlBackend::~SdlBackend() {
    for (auto& [key, copy] : scaled_) SDL_DestroyTexture(copy.texture);
}

size_t SdlBackend::ScaledKeyHash::operator()(const ScaledKey& k) const {
    uint64_t h = k.serial * 0x9e3779b97f4a7c15ull;
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h}) h = (h ^ static_cast<uint32_t>(v)) * 0x100000001b3ull;
    return static_cast<size_t>(h ^ (h >> 29));
}

SDL_Rect SdlBackend::SourceRect(const Texture& texture, const SpriteDraw& d) {
    return {static_cast<int>(d.uv.x * texture.Width() + 0.5f),
            static_cast<int>(d.uv.y * texture.Height() + 0.5f),
            static_cast<int>(d.uv.w * texture.Width() + 0.5f),
            static_cast<int>(d.uv.h * texture.Height() + 0.5f)};
}

bool SdlBackend::UsesScaledCopy(const SDL_Rect& src, int w, int h) const {
    return software_ && (src.w != w || src.h != h) && w > 0 && h > 0 && w <= kMaxScaledSide &&
           h <= kMaxScaledSide && static_cast<int64_t>(w) * h <= kMaxScaledPixels;
}

bool SdlBackend::ClipExact(const Texture& texture, const SpriteDraw& d) const {
    // Turned and mirrored sprites are scaled and turned whole before they are copied pixel for pixel.
    if (!software_ || !texture.Native() || d.angle != 0 || d.flipX || d.flipY) return true;
    SDL_Rect src = SourceRect(texture, d);
    // What the software renderer draws: the size in whole pixels, cut towards zero.
    int w = static_cast<int>(d.dst.w), h = static_cast<int>(d.dst.h);
    if (src.w <= 0 || src.h <= 0 || w <= 0 || h <= 0 || (src.w == w && src.h == h)) return true;
    return UsesScaledCopy(src, w, h);
}

SDL_Texture* SdlBackend::ScaledCopy(const Texture& texture, const SDL_Rect& src, int w, int h) {
    ScaledKey key{texture.Serial(), src.x, src.y, src.w, src.h, w, h};
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.lastFrame = frame_;
        return it->second.texture;
    }
    SDL_Renderer* r = device_->renderer;
    SDL_Texture* t = texture.Native();
    Uint32 format = 0;
    if (SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    if (SDL_SetRenderTarget(r, copy) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    // The texels themselves, scaled as the renderer scales any sprite; tint and blending come when the
    // copy is drawn.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    bool whole = src.x == 0 && src.y == 0 && src.w == texture.Width() && src.h == texture.Height();
    SDL_RenderCopy(r, t, whole ? nullptr : &src, nullptr);
    SDL_SetRenderTarget(r, previous);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    SDL_Rect c{clip_.x, clip_.y, clip_.w, clip_.h};
    SDL_RenderSetClipRect(r, clipped_ ? &c : nullptr);
    scaled_.emplace(key, Scaled{copy, frame_});
    return copy;
}

void SdlBackend::FrameDone() {
    ++frame_;
    if (frame_ % kScaledSweepFrames != 0) return;
    std::erase_if(scaled_, [this](const auto& entry) {
        if (entry.second.lastFrame + kScaledKeepFrames >= frame_) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void SdlBackend::ClearArea(const IntRect& area, Color clear) {
    // A fill that replaces the pixels: the same values a clear of the whole target writes.
    SetClip(&area);
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawBlendMode(device_->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(device_->renderer, c.r, c.g, c.b, 255);
    SDL_Rect r{area.x, area.y, area.w, area.h};
    SDL_RenderFillRect(device_->renderer, &r);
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
    clipped_ = false;
    SDL_RenderSetClipRect(device_->renderer, nullptr);
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(device_->renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(device_->renderer);
}

void SdlBackend::SetClip(const IntRect* clip) {
    clipped_ = clip != nullptr;
    if (!clip) {
        SDL_RenderSetClipRect(device_->renderer, nullptr);
        return;
    }
    clip_ = *clip;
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
    SDL_Rect src = SourceRect(texture, d);
    if (src.w <= 0 || src.h <= 0) return;
    if (d.angle == 0 && !d.flipX && !d.flipY) {
        int w = static_cast<int>(d.dst.w), h = static_cast<int>(d.dst.h);
        if (UsesScaledCopy(src, w, h)) {
            if (SDL_Texture* copy = ScaledCopy(texture, src, w, h)) {
                SDL_SetTextureColorMod(copy, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(copy, c.a);
                SDL_FRect dst{d.dst.x, d.dst.y, static_cast<float>(w), static_cast<float>(h)};
                SDL_RenderCopyF(device_->renderer, copy, nullptr, &dst);
                return;
            }
        }
    }
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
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
