#pragma once
// Sprites from SVG art: "ball_red" is assets/art/ball_red.svg, rasterised at the size it is drawn at
// (rounded up to a size bucket) and kept. A missing or broken art logs one error per name and draws
// as a magenta placeholder, so a typo shows on screen instead of crashing.
//
// Memory: an art keeps the bucket it was last drawn at; its other buckets (the sizes a scale animation
// passed through, a size it is no longer drawn at) are dropped once they have not been drawn for
// kKeepPasses drawing passes. Art whose pixels all come out the same (a flat dimming square) is kept
// at kUniformArtPixels whatever size it is drawn at: scaled up it draws the same pixels.

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/pixel_image.h"
#include "engine/render/texture.h"

namespace eng {

class RenderBackend;

// The pixel size art drawn `pixels` large is rasterised at: half-octave steps (16, 23, 32, 46, 64, …)
// from kMinArtPixels to kMaxArtPixels, so a sprite is never drawn more than ~1.4× smaller than its
// texture and a size change of a few pixels reuses the same texture.
int ArtSizeBucket(float pixels);
inline constexpr int kMinArtPixels = 16;
inline constexpr int kMaxArtPixels = 2048;

class ArtCache {
public:
    // Uploads through `backend`, which must outlive the cache. Art is read from Resources "art/".
    explicit ArtCache(RenderBackend& backend);
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    // The texture of `name` whose longer side is ArtSizeBucket(pixels). The same bucket returns the same
    // texture. A missing, unreadable or badly named art gives the placeholder (one error per name).
    // With a backend that draws no pixels nothing is rasterised (size-only textures).
    const TexturePtr& Get(std::string_view name, float pixels);
    // True when `name` is a valid art name whose file exists (reads nothing else, logs nothing).
    bool Exists(std::string_view name) const;
    // True when `texture` is the magenta placeholder.
    bool IsPlaceholder(const TexturePtr& texture) const { return texture == placeholder_; }
    // Reads art from `folder` from now on (tests, tools); drops every cached texture.
    void SetFolder(std::string folder);
    const std::string& Folder() const { return folder_; }
    // Drops every texture (they are made again when next drawn); known-missing names stay known.
    void Clear();
    // Drops the textures and the file text of `name` (read and made again when next drawn); true when a
    // texture was held. Known-missing names stay known.
    bool Release(std::string_view name);
    // Art is rasterised at `scale` (0.25 to 1; anything else gives 1) of the size it is drawn at: a lower
    // quality level spends less texture memory and upload time. A change drops every cached texture.
    void SetResolutionScale(float scale);
    float ResolutionScale() const { return resolutionScale_; }
    // Textures currently held (placeholder excluded).
    size_t TextureCount() const;

    // The texture of run-time pixels, uploaded on the first call and kept while `picture` lives (an
    // expired picture's texture is dropped at the next call). nullptr, with an error in the log, for
    // pixels that are not Valid() or whose upload fails. With a backend that draws no pixels: a size-only
    // texture.
    TexturePtr Picture(const PixelImagePtr& picture);
    // Uploaded pictures currently held.
    size_t PictureCount() const { return pictures_.size(); }

    // Marks the start of a drawing pass (a frame drawn or recorded); every kSweepPasses passes the
    // buckets not drawn for kKeepPasses are dropped, except each art's last-drawn one.
    void BeginPass();
    static constexpr uint64_t kKeepPasses = 120;
    static constexpr uint64_t kSweepPasses = 30;
    static constexpr int kUniformArtPixels = 64;

private:
    struct Bucket {
        TexturePtr texture;
        uint64_t lastUsed = 0;  // the pass it was last asked for in
    };
    struct Art {
        bool missing = false;
        bool uniform = false;           // every pixel the same: one small texture serves every size
        std::string svg;                // file text, read once
        std::map<int, Bucket> buckets;  // bucket → texture
        int lastBucket = 0;             // the bucket last asked for
    };
    void Sweep();
    Art& Load(std::string_view name);
    TexturePtr Rasterise(const std::string& name, Art& art, int bucket);

    RenderBackend& backend_;
    uint64_t pass_ = 0;
    float resolutionScale_ = 1.0f;
    std::string folder_;
    std::unordered_map<std::string, Art> arts_;
    TexturePtr placeholder_;
    struct Uploaded {
        std::weak_ptr<const PixelImage> picture;  // tells a freed picture from a new one at its address
        TexturePtr texture;
    };
    std::unordered_map<const PixelImage*, Uploaded> pictures_;
};

}  // namespace eng
