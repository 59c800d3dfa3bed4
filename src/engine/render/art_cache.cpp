/*
 * Turns SVG files into textures on demand and keeps them by name and pixel size. Get is the way
 * in: Load finds or creates the entry for a name, ArtSizeBucket picks the size, and Rasterise runs
 * only when that size is not held yet. A file that is absent or does not parse is remembered in
 * its entry, so later calls go straight to the placeholder. BeginPass advances the counter that
 * Get stamps on buckets, and Sweep compares those stamps to decide what to drop.
 */
#include "engine/render/art_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/render/backend.h"

namespace eng {
namespace {

constexpr uint32_t kPlaceholderColor = 0xFFFF00FF;  // opaque magenta, ARGB

// Art names are plain words with optional sub-folders: they never leave the art folder.
bool ValidName(std::string_view name) {
    // The empty test comes first because front() and back() are undefined on an empty view.
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    if (name.find("..") != std::string_view::npos || name.find("//") != std::string_view::npos) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '/';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

int ArtSizeBucket(float pixels) {
    // 16 · 2^(k/2) rounded up: each step is at most ~1.42× the one before.
    static constexpr int kBuckets[] = {16,  23,  32,  46,  64,   91,   128, 182,
                                       256, 363, 512, 725, 1024, 1449, 2048};
    // Art drawn 100 pixels large at a scale of 0.5 asks for 50 and gets 64; zero and negative
    // sizes get 16.
    for (int b : kBuckets)
        if (pixels <= b) return b;
    return pixels > kMaxArtPixels ? kMaxArtPixels : kMinArtPixels;  // too big, or NaN
}

ArtCache::ArtCache(RenderBackend& backend) : backend_(backend), folder_(Resources::Path("art")) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) {
        SDL_FillRect(s, nullptr, kPlaceholderColor);
        placeholder_ = backend_.CreateTexture(s);
        SDL_FreeSurface(s);
    }
    if (!placeholder_) placeholder_ = std::make_shared<Texture>(8, 8);
}

ArtCache::~ArtCache() = default;

void ArtCache::SetFolder(std::string folder) {
    folder_ = std::move(folder);
    arts_.clear();
}

void ArtCache::Clear() {
    // The entries stay, with their file text and flags, so the next Get rasterises without reading
    // the disk again.
    for (auto& [name, art] : arts_) art.buckets.clear();
    pictures_.clear();
}

void ArtCache::SetResolutionScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.25f || scale > 1.0f) scale = 1.0f;
    if (scale == resolutionScale_) return;
    resolutionScale_ = scale;
    Clear();
}

size_t ArtCache::TextureCount() const {
    size_t n = 0;
    for (const auto& [name, art] : arts_) n += art.buckets.size();
    return n;
}

bool ArtCache::Release(std::string_view name) {
    auto it = arts_.find(std::string(name));
    // A missing entry is kept, since erasing it would make the next Get log the same error again.
    if (it == arts_.end() || it->second.missing) return false;
    const bool held = !it->second.buckets.empty();
    arts_.erase(it);
    return held;
}

bool ArtCache::Exists(std::string_view name) const {
    if (!ValidName(name)) return false;
    // With an error code the check gives false on a file-system failure instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(folder_ + "/" + std::string(name) + ".svg", ec);
}

ArtCache::Art& ArtCache::Load(std::string_view name) {
    auto it = arts_.find(std::string(name));
    if (it != arts_.end()) return it->second;
    // The entry is stored before the checks, so a bad name or absent file is found above on the
    // next call and not reported twice. Rehashing does not move unordered_map elements, so the
    // returned reference holds until the entry is erased.
    Art& art = arts_[std::string(name)];
    if (!ValidName(name)) {
        Log::Error("Art name \"{}\" is not valid: use letters, digits, '_', '-' and '/' only.", name);
        art.missing = true;
        return art;
    }
    std::string path = folder_ + "/" + std::string(name) + ".svg";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Art \"{}\" not found: add {}", name, path);
        art.missing = true;
        return art;
    }
    // The null backend never rasterises, so only the file's presence matters there.
    if (backend_.DrawsPixels()) {
        std::ostringstream text;
        text << in.rdbuf();
        art.svg = text.str();
    }
    return art;
}

namespace {

SDL_Surface* RasteriseSvg(const std::string& svg, int pixels) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, pixels, pixels) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (s && (s->w <= 0 || s->h <= 0)) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    return s;
}

// True when every pixel of the 32-bit surface `s` has the same value.
bool Uniform(SDL_Surface* s) {
    if (s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s)) return false;
    const auto* first = static_cast<const uint32_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch in bytes, as a row may carry padding after its last pixel.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] != *first) return false;
    }
    return true;
}

}  // namespace

TexturePtr ArtCache::Rasterise(const std::string& name, Art& art, int bucket) {
    if (!backend_.DrawsPixels()) return std::make_shared<Texture>(bucket, bucket);
    const int pixels = art.uniform ? std::min(bucket, kUniformArtPixels) : bucket;
    SDL_Surface* s = RasteriseSvg(art.svg, pixels);
    if (!s) {
        Log::Error("Art \"{}\" could not be read as SVG: {}", name, IMG_GetError());
        art.missing = true;
        return nullptr;
    }
    // A flat art drawn large: the small copy draws the same pixels, so only that is kept. Only square
    // art qualifies, so that its texture's aspect (which the drawing reads) stays exactly 1.
    if (!art.uniform && pixels > kUniformArtPixels && s->w == s->h && Uniform(s)) {
        // The small copy replaces the large one only if it is flat too and has the same pixel
        // value, since a fine detail may come out differently at another size.
        if (SDL_Surface* small = RasteriseSvg(art.svg, kUniformArtPixels);
            small && small->w == small->h && Uniform(small) &&
            *static_cast<const uint32_t*>(small->pixels) == *static_cast<const uint32_t*>(s->pixels)) {
            art.uniform = true;
            SDL_FreeSurface(s);
            s = small;
        } else if (small) {
            SDL_FreeSurface(small);
        }
    }
    // A failed upload gives null without marking the art missing, so a later Get tries again.
    TexturePtr t = backend_.CreateTexture(s);
    SDL_FreeSurface(s);
    return t;
}

const TexturePtr& ArtCache::Get(std::string_view name, float pixels) {
    Art& art = Load(name);
    if (art.missing) return placeholder_;
    int bucket = ArtSizeBucket(pixels * resolutionScale_);
    if (art.uniform) bucket = std::min(bucket, kUniformArtPixels);
    art.lastBucket = bucket;
    auto it = art.buckets.find(bucket);
    if (it != art.buckets.end()) {
        it->second.lastUsed = pass_;
        return it->second.texture;
    }
    TexturePtr t = Rasterise(std::string(name), art, bucket);
    if (!t) return placeholder_;
    // A uniform art found just now is filed under the small size it is kept at from now on.
    if (art.uniform) {
        // A flat art first drawn at 300 with full scale arrives here with bucket 363 and is stored
        // under 64, the size the capped lookup above will ask for next time.
        bucket = std::min(bucket, kUniformArtPixels);
        art.lastBucket = bucket;
        art.buckets.clear();
    }
    return art.buckets.insert_or_assign(bucket, Bucket{std::move(t), pass_}).first->second.texture;
}

void ArtCache::BeginPass() {
    if (++pass_ % kSweepPasses == 0) Sweep();
}

void ArtCache::Sweep() {
    for (auto& [name, art] : arts_) {
        for (auto it = art.buckets.begin(); it != art.buckets.end();) {
            // lastUsed is never ahead of pass_, so the unsigned difference cannot wrap. A bucket
            // last used in pass 10 survives the sweep at 120 (110 passes old) and goes at 150 (140
            // passes old).
            if (it->first != art.lastBucket && pass_ - it->second.lastUsed > kKeepPasses)
                it = art.buckets.erase(it);
            else
                ++it;
        }
    }
}

}  // namespace eng
