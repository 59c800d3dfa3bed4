#pragma once
// Text through SDL2_ttf with the DejaVu fonts: each distinct (text, look) is rendered once into a
// texture and reused while it keeps being drawn; entries not drawn for a while are dropped. Lines are
// split at '\n' and aligned by the style's horizontal alignment.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/text_style.h"
#include "engine/render/texture.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class RenderBackend;

class TextCache {
public:
    // Frames an unused text texture is kept for.
    static constexpr uint64_t kKeepFrames = 120;

    // Uploads through `backend`, which must outlive the cache.
    explicit TextCache(RenderBackend& backend);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of `text` in `style` (size and outline in pixels); rendered on first use and reused
    // after. nullptr for empty text, with a backend that draws no pixels, or when no font can be opened
    // (one error in the log).
    TexturePtr Get(std::string_view text, const TextStyle& style);
    // Size in pixels `text` takes in `style` (outline included); works with every backend.
    Vec2 Measure(std::string_view text, const TextStyle& style);
    // Marks the end of a frame; drops textures not drawn for kKeepFrames frames.
    void EndFrame();
    // Times a text texture was rendered (not reused) since the cache was made.
    uint64_t RenderCount() const { return renders_; }
    size_t Size() const { return entries_.size(); }
    // The font file used for a face: assets/fonts/ first, then the system's DejaVu folder; empty if none.
    static std::string FontPath(FontFace face);

private:
    struct Entry {
        TexturePtr texture;
        uint64_t lastUsed = 0;
    };
    // The face's one font, set to `pixels` and `outline`; nullptr when it cannot be opened.
    TTF_Font* Font(FontFace face, int pixels, int outline);
    TexturePtr Render(std::string_view text, const TextStyle& style, int pixels, int outline);

    RenderBackend& backend_;
    bool ttfReady_ = false;
    bool fontErrorLogged_ = false;
    // Two fonts per face, one for fills and one for outlines, read from one in-memory copy of the face's
    // file and switched to the size (and outline width) each use asks for: a font per size and outline
    // would hold an open file and its own copies of the font's shaping tables each (about 70 of them on
    // the map). Text renders are cached, so the switches (which drop the font's glyph cache) are rare;
    // an outlined text uses both fonts without switching either.
    struct FaceFile {
        std::vector<unsigned char> bytes;  // the font file, read once; its fonts read from it
        bool read = false;
    };
    struct FontSlot {
        TTF_Font* font = nullptr;
        bool tried = false;
        int pixels = 0, outline = 0;
    };
    FaceFile files_[2];     // by FontFace
    FontSlot slots_[2][2];  // by FontFace, then fill (0) or outline (1)
    std::unordered_map<std::string, Entry> entries_;
    // Sizes already measured, by face, pixel size, outline and text: labels that shrink to fit measure
    // themselves every frame. Cleared whole when it grows past kMaxMeasured.
    static constexpr size_t kMaxMeasured = 1024;
    std::unordered_map<std::string, Vec2> measured_;
    uint64_t frame_ = 0;
    uint64_t renders_ = 0;
};

}  // namespace eng
