#include "engine/render/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/base/log.h"

namespace eng {
namespace {

// An SDL texture that keeps its device (and so its renderer) alive.
class SdlTexture : public Texture {
public:
    SdlTexture(std::shared_ptr<SdlDevice> device, SDL_Texture* texture, int w, int h, bool opaque)
        : Texture(w, h), device_(std::move(device)), texture_(texture), opaque_(opaque) {}
    ~SdlTexture() override { SDL_DestroyTexture(texture_); }
    SDL_Texture* Native() const override { return texture_; }
    const SdlDevice* Device() const { return device_.get(); }
    // Every texel is fully opaque.
    bool Opaque() const { return opaque_; }

private:
    std::shared_ptr<SdlDevice> device_;
    SDL_Texture* texture_;
    bool opaque_;
};

// A w × h render target in the pixel format of `like`, made the renderer's target; `previous` gets the
// target to give back. nullptr (nothing changed) when SDL cannot make or select it.
SDL_Texture* BeginTargetLike(SDL_Renderer* r, SDL_Texture* like, int w, int h, SDL_Texture*& previous) {
    Uint32 format = 0;
    if (SDL_QueryTexture(like, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    SDL_Texture* target = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return nullptr;
    previous = SDL_GetRenderTarget(r);
    if (SDL_SetRenderTarget(r, target) != 0) {
        SDL_DestroyTexture(target);
        return nullptr;
    }
    return target;
}

// True when every pixel of `s` is fully opaque (a format without alpha, or alpha 255 everywhere).
bool AllOpaque(SDL_Surface* s) {
    const SDL_PixelFormat* f = s->format;
    if (f->Amask == 0) return f->palette == nullptr && SDL_HasColorKey(s) == SDL_FALSE;
    if (f->BytesPerPixel != 4) return false;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            static_cast<size_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & f->Amask) != f->Amask) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

SDL_Color ToSdl(Color c) {
    return {Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), Color::Byte(c.a)};
}

// Two triangles sharing an edge whose corners make a rectangle with the texture laid straight on it (any
// turn, no shear, one colour), as the sprite draw that shows the same: the software renderer then copies
// it whole instead of rasterising triangles, which is several times cheaper for the tiles of a line.
bool QuadAsSprite(const Vertex* v, const int* a, const int* b, SpriteDraw& out) {
    int p = -1, q = -1, s1 = -1, s2 = -1;
    for (int i = 0; i < 3; ++i) {
        bool inB = a[i] == b[0] || a[i] == b[1] || a[i] == b[2];
        if (!inB)
            p = p < 0 ? a[i] : -2;
        else if (s1 < 0)
            s1 = a[i];
        else
            s2 = a[i];
        bool inA = b[i] == a[0] || b[i] == a[1] || b[i] == a[2];
        if (!inA) q = q < 0 ? b[i] : -2;
    }
    if (p < 0 || q < 0 || s1 < 0 || s2 < 0 || s1 == s2) return false;
    const Vertex &P = v[p], &Q = v[q], &S1 = v[s1], &S2 = v[s2];
    if (!(P.color == Q.color && P.color == S1.color && P.color == S2.color)) return false;
    Vec2 e1 = S1.position - P.position, e2 = S2.position - P.position;
    Vec2 across = P.position + Q.position - S1.position - S2.position;
    float l1 = std::sqrt(e1.x * e1.x + e1.y * e1.y), l2 = std::sqrt(e2.x * e2.x + e2.y * e2.y);
    if (!(l1 >= 0.5f && l2 >= 0.5f) || std::fabs(across.x) + std::fabs(across.y) > 0.01f ||
        std::fabs(e1.x * e2.x + e1.y * e2.y) > 1e-3f * l1 * l2)
        return false;
    Vec2 d1 = S1.uv - P.uv, d2 = S2.uv - P.uv, dq = Q.uv - P.uv - d1 - d2;
    constexpr float kUv = 1e-5f;
    if (std::fabs(dq.x) + std::fabs(dq.y) > kUv) return false;
    Vec2 edgeU, edgeV;
    float du, dv;
    if (std::fabs(d1.y) <= kUv && std::fabs(d2.x) <= kUv && std::fabs(d1.x) > kUv && std::fabs(d2.y) > kUv) {
        edgeU = e1, edgeV = e2, du = d1.x, dv = d2.y;
    } else if (std::fabs(d1.x) <= kUv && std::fabs(d2.y) <= kUv && std::fabs(d2.x) > kUv &&
               std::fabs(d1.y) > kUv) {
        edgeU = e2, edgeV = e1, du = d2.x, dv = d1.y;
    } else {
        return false;
    }
    float u0 = std::min(P.uv.x, P.uv.x + du), v0 = std::min(P.uv.y, P.uv.y + dv);
    float u1 = std::max(P.uv.x, P.uv.x + du), v1 = std::max(P.uv.y, P.uv.y + dv);
    if (u0 < -kUv || v0 < -kUv || u1 > 1 + kUv || v1 > 1 + kUv) return false;  // a repeating texture
    // Only whole tiles: a part of one (the ends of a scrolling line) changes every frame, and its
    // triangles cost less than a new turned copy.
    if (u1 - u0 < 1 - kUv || v1 - v0 < 1 - kUv) return false;
    float lu = std::sqrt(edgeU.x * edgeU.x + edgeU.y * edgeU.y);
    float lv = std::sqrt(edgeV.x * edgeV.x + edgeV.y * edgeV.y);
    Vec2 dirU = edgeU * ((du > 0 ? 1.0f : -1.0f) / lu), dirV = edgeV * ((dv > 0 ? 1.0f : -1.0f) / lv);
    // Screen y points down: an unmirrored sprite's v runs a quarter turn clockwise from its u.
    float turn = dirV.x * -dirU.y + dirV.y * dirU.x;
    if (std::fabs(turn) < 0.999f) return false;
    Vec2 centre = P.position + (e1 + e2) * 0.5f;
    out.dst = {centre.x - lu * 0.5f, centre.y - lv * 0.5f, lu, lv};
    out.uv = {std::clamp(u0, 0.0f, 1.0f), std::clamp(v0, 0.0f, 1.0f), std::min(u1, 1.0f) - std::max(u0, 0.0f),
              std::min(v1, 1.0f) - std::max(v0, 0.0f)};
    float angle = std::atan2(dirU.y, dirU.x) * 57.29577951308232f;
    out.angle = std::fabs(angle) < 1e-3f ? 0.0f : angle;
    out.flipX = false;
    out.flipY = turn < 0;
    out.tint = P.color;
    return true;
}

// The largest scaled copy kept, per side and in pixels (a sprite zoomed past it is scaled as it is drawn).
constexpr int kMaxScaledSide = 4096;
constexpr int64_t kMaxScaledPixels = 2048 * 2048;
// Frames a scaled copy is kept without being drawn, and how often the old ones are looked for.
constexpr uint64_t kScaledKeepFrames = 60;
constexpr uint64_t kScaledSweepFrames = 15;
// Bytes of copies held at most: past it, every copy the last frame did not draw goes at once (a sprite
// that grows or turns every frame makes a new copy each frame).
constexpr int64_t kMaxCopyBytes = 12 << 20;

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
    for (auto& [key, copy] : turned_) SDL_DestroyTexture(copy.texture);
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

bool SdlBackend::CoverOf(const Texture& texture, const SpriteDraw& d, IntRect& cover) const {
    auto* t = dynamic_cast<const SdlTexture*>(&texture);
    if (!software_ || !t || !t->Opaque() || Color::Byte(d.tint.a) != 255 || d.angle != 0 || d.flipX ||
        d.flipY)
        return false;
    SDL_Rect src = SourceRect(texture, d);
    int w = static_cast<int>(d.dst.w), h = static_cast<int>(d.dst.h);
    if (src.w <= 0 || src.h <= 0 || w <= 0 || h <= 0) return false;
    if ((src.w != w || src.h != h) && !UsesScaledCopy(src, w, h)) return false;
    // Where the renderer puts it, less a pixel on every side for how it rounds.
    int x = static_cast<int>(d.dst.x), y = static_cast<int>(d.dst.y);
    cover = {x + 1, y + 1, w - 2, h - 2};
    return !cover.Empty();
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
    SDL_Texture* previous = nullptr;
    SDL_Texture* copy = BeginTargetLike(r, t, w, h, previous);
    if (!copy) return nullptr;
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
    scaled_.emplace(key, Scaled{copy, frame_, static_cast<int64_t>(w) * h * 4});
    copyBytes_ += static_cast<int64_t>(w) * h * 4;
    return copy;
}

size_t SdlBackend::TurnedKeyHash::operator()(const TurnedKey& k) const {
    uint64_t h = ScaledKeyHash{}(k.scaled);
    h = (h ^ std::bit_cast<uint32_t>(k.angle)) * 0x100000001b3ull;
    h = (h ^ k.tint) * 0x100000001b3ull;
    return static_cast<size_t>((h ^ static_cast<uint32_t>(k.flip)) * 0x9e3779b97f4a7c15ull >> 7);
}

bool SdlBackend::DrawTurned(const Texture& texture, const SDL_Rect& src, int w, int h, const SpriteDraw& d,
                            SDL_Color c) {
    if (w <= 0 || h <= 0 || w > kMaxScaledSide || h > kMaxScaledSide) return false;
    int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    float angle = std::round(d.angle / kAngleStep) * kAngleStep;
    angle = std::fmod(angle, 360.0f);
    if (angle < 0) angle += 360.0f;
    // The copy holds the turned sprite, tint included (so that drawing it is a plain blend), centred in
    // the rectangle around it with two pixels to spare on every side.
    double rad = angle * 3.14159265358979323846 / 180.0;
    double cs = std::fabs(std::cos(rad)), sn = std::fabs(std::sin(rad));
    int cw = static_cast<int>(std::ceil(w * cs + h * sn)) + 4;
    int ch = static_cast<int>(std::ceil(w * sn + h * cs)) + 4;
    int ox = (cw - w) / 2, oy = (ch - h) / 2;
    uint32_t tint = static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 |
                    static_cast<uint32_t>(c.b) << 8 | c.a;
    TurnedKey key{{texture.Serial(), src.x, src.y, src.w, src.h, w, h}, angle, flip, tint};
    SDL_Texture* turned = nullptr;
    if (auto it = turned_.find(key); it != turned_.end()) {
        it->second.lastFrame = frame_;
        turned = it->second.texture;
    } else {
        SDL_Renderer* r = device_->renderer;
        SDL_Texture* base = texture.Native();
        const SDL_Rect* baseSrc = &src;
        if (src.w != w || src.h != h) {
            base = ScaledCopy(texture, src, w, h);
            baseSrc = nullptr;
            if (!base) return false;
        }
        SDL_Texture* previous = nullptr;
        turned = BeginTargetLike(r, base, cw, ch, previous);
        if (!turned) return false;
        // Transparent around the turned texels, which are written as they are (blending comes when the
        // copy is drawn).
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderClear(r);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetTextureBlendMode(base, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(base, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(base, c.a);
        SDL_Rect at{ox, oy, w, h};
        SDL_RenderCopyEx(r, base, baseSrc, &at, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
        SDL_SetRenderTarget(r, previous);
        SDL_SetTextureBlendMode(base, SDL_BLENDMODE_BLEND);
        SDL_SetTextureBlendMode(turned, SDL_BLENDMODE_BLEND);
        SDL_Rect cr{clip_.x, clip_.y, clip_.w, clip_.h};
        SDL_RenderSetClipRect(r, clipped_ ? &cr : nullptr);
        turned_.emplace(key, Scaled{turned, frame_, static_cast<int64_t>(cw) * ch * 4});
        copyBytes_ += static_cast<int64_t>(cw) * ch * 4;
    }
    // Placed by its centre, rounded down the same way wherever it is, so that moving a sprite moves its
    // pixels and nothing else.
    float cx = d.dst.x + d.dst.w * 0.5f, cy = d.dst.y + d.dst.h * 0.5f;
    SDL_FRect dst{std::floor(cx - (ox + w * 0.5f)), std::floor(cy - (oy + h * 0.5f)), static_cast<float>(cw),
                  static_cast<float>(ch)};
    SDL_RenderCopyF(device_->renderer, turned, nullptr, &dst);
    return true;
}

void SdlBackend::FrameDone() {
    ++frame_;
    bool full = copyBytes_ > kMaxCopyBytes;
    if (frame_ % kScaledSweepFrames != 0 && !full) return;
    uint64_t keep = full ? 1 : kScaledKeepFrames;
    auto old = [this, keep](const auto& entry) {
        if (entry.second.lastFrame + keep >= frame_) return false;
        SDL_DestroyTexture(entry.second.texture);
        copyBytes_ -= entry.second.bytes;
        return true;
    };
    std::erase_if(scaled_, old);
    std::erase_if(turned_, old);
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
    return std::make_shared<SdlTexture>(device_, t, surface->w, surface->h, software_ && AllOpaque(surface));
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
    // An opaque fill blended gives the colour itself; written straight it costs far less in software.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(device_->renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(device_->renderer, &r);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(device_->renderer, SDL_BLENDMODE_BLEND);
}

void SdlBackend::DrawSprite(const Texture& texture, const SpriteDraw& d) {
    if (!texture.Native()) return;
    ++stats_.sprites;
    Copy(texture, d);
}

bool SdlBackend::OutsideClip(const SpriteDraw& d) const {
    float cx = d.dst.x + d.dst.w * 0.5f, cy = d.dst.y + d.dst.h * 0.5f;
    float r = 0.5f * std::sqrt(d.dst.w * d.dst.w + d.dst.h * d.dst.h) + 4.0f;
    float x0 = 0, y0 = 0, x1 = static_cast<float>(Width()), y1 = static_cast<float>(Height());
    if (clipped_) {
        x0 = std::max(x0, static_cast<float>(clip_.x));
        y0 = std::max(y0, static_cast<float>(clip_.y));
        x1 = std::min(x1, static_cast<float>(clip_.x + clip_.w));
        y1 = std::min(y1, static_cast<float>(clip_.y + clip_.h));
    }
    return cx + r <= x0 || cx - r >= x1 || cy + r <= y0 || cy - r >= y1;
}

void SdlBackend::Copy(const Texture& texture, const SpriteDraw& d) {
    SDL_Texture* t = texture.Native();
    SDL_Color c = ToSdl(d.tint);
    SDL_Rect src = SourceRect(texture, d);
    if (src.w <= 0 || src.h <= 0) return;
    bool turned = d.angle != 0 || d.flipX || d.flipY;
    if (turned && OutsideClip(d)) return;  // a turned copy is made whole before it is clipped
    int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    int w = static_cast<int>(d.dst.w), h = static_cast<int>(d.dst.h);
    if (turned && software_ && DrawTurned(texture, src, w, h, d, c)) return;
    if (UsesScaledCopy(src, w, h)) {
        if (SDL_Texture* copy = ScaledCopy(texture, src, w, h)) {
            SDL_SetTextureColorMod(copy, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(copy, c.a);
            SDL_FRect dst{d.dst.x, d.dst.y, static_cast<float>(w), static_cast<float>(h)};
            // An opaque picture drawn opaque replaces the pixels: a plain copy, no blending.
            auto* st = dynamic_cast<const SdlTexture*>(&texture);
            bool straight = !turned && c.a == 255 && st && st->Opaque();
            if (straight) SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
            if (turned)
                SDL_RenderCopyExF(device_->renderer, copy, nullptr, &dst, d.angle, nullptr,
                                  static_cast<SDL_RendererFlip>(flip));
            else
                SDL_RenderCopyF(device_->renderer, copy, nullptr, &dst);
            if (straight) SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
            return;
        }
    }
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_FRect dst{d.dst.x, d.dst.y, d.dst.w, d.dst.h};
    bool whole = src.x == 0 && src.y == 0 && src.w == texture.Width() && src.h == texture.Height();
    if (!turned) {
        SDL_RenderCopyF(device_->renderer, t, whole ? nullptr : &src, &dst);
        return;
    }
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
    if (!software_ || !t || !indices || indexCount % 3 != 0) {
        SDL_RenderGeometry(device_->renderer, t, scratch_.data(), vertexCount, indices,
                           indices ? indexCount : 0);
        return;
    }
    // Rectangles of texture go as sprite copies, the triangles between them as they are, in order.
    for (int i = 0; i < indexCount; ++i)
        if (indices[i] < 0 || indices[i] >= vertexCount) return;  // as SDL refuses the whole draw
    int pending = 0;
    auto flush = [&](int end) {
        if (end <= pending) return;
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        SDL_RenderGeometry(device_->renderer, t, scratch_.data(), vertexCount, indices + pending,
                           end - pending);
    };
    // Triangles pair up from the first, two by two, so that a part of the list starting at an even
    // triangle is drawn as the same pixels as within the whole (the renderer redraws parts of it).
    for (int i = 0; i + 6 <= indexCount; i += 6) {
        SpriteDraw d;
        if (!QuadAsSprite(vertices, indices + i, indices + i + 3, d)) continue;
        flush(i);
        Copy(*texture, d);
        pending = i + 6;
    }
    flush(indexCount);
}

}  // namespace eng
