/*
 * Turns styled text into textures and measures it, caching both under string keys built from the
 * look and the text. Get and Measure first round the style to whole pixels, then look up their
 * key, and only on a miss go to Font, which opens or resizes a face's fonts. Render draws each
 * line by itself and stacks the results on one canvas. EndFrame must run once per frame, because
 * its counter decides which textures have gone unused for too long.
 */
#include "engine/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/render/backend.h"

namespace eng {
namespace {

constexpr int kMaxTextPixels = 512;  // larger sizes are clamped: a texture per glyph row stays small

// Yields at least one line, so callers can safely use size() - 1: "a\n" gives "a" and an empty
// line. The views point into `text`, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (;;) {
        size_t nl = text.find('\n', start);
        lines.push_back(
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

// Drops the style's alpha, so styles differing only in alpha share one key and one texture.
SDL_Color Opaque(Color c) {
    return {Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), 255};
}

// Rounds to the nearest pixel and keeps at least 1: 0.3 becomes 1, and 600 becomes 512.
int Pixels(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, kMaxTextPixels);
}
// Zero is allowed here and means no outline; the upper limit is 512 / 4 = 128.
int OutlinePixels(float width) {
    return std::clamp(static_cast<int>(std::lround(width)), 0, kMaxTextPixels / 4);
}

}  // namespace

std::string TextCache::FontPath(FontFace face) {
    const char* file = face == FontFace::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::error_code ec;
    for (const std::string& p : {Resources::Path(std::string("fonts/") + file),
                                 std::string("/usr/share/fonts/truetype/dejavu/") + file}) {
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

TextCache::TextCache(RenderBackend& backend) : backend_(backend) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Error("Could not start SDL_ttf: {}; text will not be drawn.", TTF_GetError());
}

// Fonts must close before TTF_Quit, and while the file bytes they read from still exist; those are
// members, freed only after this body.
TextCache::~TextCache() {
    entries_.clear();
    for (auto& face : slots_)
        for (FontSlot& slot : face)
            if (slot.font) TTF_CloseFont(slot.font);
    if (ttfReady_) TTF_Quit();
}

// Reading the file and opening each slot are tried once, so a failure is remembered instead of
// repeated on every call. An outline above 0 picks the second slot, which leaves the fill font's
// glyph cache alone.
TTF_Font* TextCache::Font(FontFace face, int pixels, int outline) {
    if (!ttfReady_) return nullptr;
    const int f = face == FontFace::Bold ? 0 : 1;
    FaceFile& file = files_[f];
    if (!file.read) {
        file.read = true;
        if (std::string path = FontPath(face); !path.empty()) {
            std::ifstream in(path, std::ios::binary);
            file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    FontSlot& slot = slots_[f][outline > 0 ? 1 : 0];
    if (!slot.tried) {
        slot.tried = true;
        SDL_RWops* rw = file.bytes.empty()
                            ? nullptr
                            : SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
        // The 1 hands `rw` to SDL_ttf to close. The bytes are not copied, so they must stay
        // unchanged while the font is open.
        if (rw) slot.font = TTF_OpenFontRW(rw, 1, pixels);
        if (slot.font) {
            TTF_SetFontHinting(slot.font, TTF_HINTING_LIGHT);
            slot.pixels = pixels;
        } else if (!fontErrorLogged_) {
            fontErrorLogged_ = true;
            Log::Error(
                "No font for text: install fonts-dejavu-core or put DejaVuSans-Bold.ttf in assets/fonts ({})",
                file.bytes.empty() ? "file not found" : TTF_GetError());
        }
    }
    if (!slot.font) return nullptr;
    // Resizes only on a real change. If that fails, slot.pixels keeps the old size and the next
    // check returns nullptr, so no caller gets a font of the wrong size.
    if (slot.pixels != pixels && TTF_SetFontSize(slot.font, pixels) == 0) slot.pixels = pixels;
    if (slot.pixels != pixels) return nullptr;
    if (slot.outline != outline) {
        TTF_SetFontOutline(slot.font, outline);
        slot.outline = outline;
    }
    return slot.font;
}

// Uses the fill font alone and adds the outline on both sides. With a line skip of 20, a font
// height of 22, three lines and an outline of 2, the height is 20 * 2 + 22 + 4 = 66.
Vec2 TextCache::Measure(std::string_view text, const TextStyle& style) {
    if (text.empty()) return {};
    int px = Pixels(style.size), outline = OutlinePixels(style.outlineWidth);
    std::string key = fmt::format("{}|{}|{}|", static_cast<int>(style.face), px, outline);
    // Text comes last in the key, so a '|' inside it cannot be confused with the separators.
    key.append(text);
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
    TTF_Font* font = Font(style.face, px, 0);
    if (!font) return {};
    auto lines = SplitLines(text);
    int width = 0;
    for (std::string_view line : lines) {
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, std::string(line).c_str(), &w, &h) == 0)
            width = std::max(width, w);
    }
    int height = TTF_FontLineSkip(font) * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    Vec2 size{static_cast<float>(width + 2 * outline), static_cast<float>(height + 2 * outline)};
    if (measured_.size() >= kMaxMeasured) measured_.clear();
    measured_.emplace(std::move(key), size);
    return size;
}

// A hit refreshes lastUsed, which keeps the entry alive. A failed render is not stored, so the
// next call tries again.
TexturePtr TextCache::Get(std::string_view text, const TextStyle& style) {
    if (text.empty() || !backend_.DrawsPixels()) return nullptr;
    int px = Pixels(style.size), outline = OutlinePixels(style.outlineWidth);
    SDL_Color fg = Opaque(style.color), oc = Opaque(style.outlineColor);
    std::string key =
        fmt::format("{}|{}|{}|{:02x}{:02x}{:02x}|{:02x}{:02x}{:02x}|{}|", static_cast<int>(style.face), px,
                    outline, fg.r, fg.g, fg.b, oc.r, oc.g, oc.b, static_cast<int>(style.align));
    key.append(text);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    TexturePtr t = Render(text, style, px, outline);
    if (t) entries_[key] = Entry{t, frame_};
    return t;
}

TexturePtr TextCache::Render(std::string_view text, const TextStyle& style, int px, int outline) {
    // Each line: the outline pass, with the fill pass laid over it. The face's one font switches between
    // the two; the metrics below are the fill's.
    if (!Font(style.face, px, 0)) return nullptr;
    SDL_Color fg = Opaque(style.color), oc = Opaque(style.outlineColor);

    auto lines = SplitLines(text);
    std::vector<SDL_Surface*> rendered;
    // Starts at 1 so that text made only of line breaks still gets a valid canvas.
    int width = 1;
    for (std::string_view line : lines) {
        SDL_Surface* s = nullptr;
        if (!line.empty()) {
            std::string l(line);
            TTF_Font* font = Font(style.face, px, 0);
            s = font ? TTF_RenderUTF8_Blended(font, l.c_str(), fg) : nullptr;
            TTF_Font* outlineFont = s && outline > 0 ? Font(style.face, px, outline) : nullptr;
            // Without its outline font the line is left out, not drawn bare.
            if (s && outline > 0 && !outlineFont) {
                SDL_FreeSurface(s);
                s = nullptr;
            } else if (s && outlineFont) {
                SDL_Surface* o = TTF_RenderUTF8_Blended(outlineFont, l.c_str(), oc);
                if (o) {
                    // The outlined surface extends past the fill by the outline on each side, so
                    // an outline of 3 puts the fill at (3, 3).
                    SDL_Rect at{outline, outline, s->w, s->h};
                    SDL_BlitSurface(s, nullptr, o, &at);
                    SDL_FreeSurface(s);
                    s = o;
                }
            }
        }
        if (s) width = std::max(width, s->w);
        rendered.push_back(s);
    }
    TTF_Font* font = Font(style.face, px, 0);
    if (!font) {
        for (SDL_Surface* s : rendered)
            if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    int skip = TTF_FontLineSkip(font);
    int height = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font) + 2 * outline;
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, width, std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    TexturePtr texture;
    if (canvas) {
        // Zero is transparent black in this format, so areas no line covers stay see-through.
        SDL_FillRect(canvas, nullptr, 0);
        for (size_t i = 0; i < rendered.size(); ++i) {
            SDL_Surface* s = rendered[i];
            if (!s) continue;
            int x = style.align == HAlign::Left    ? 0
                    : style.align == HAlign::Right ? width - s->w
                                                   : (width - s->w) / 2;
            SDL_Rect at{x, static_cast<int>(i) * skip, s->w, s->h};
            // Copies colour and alpha as they are; blending onto the transparent canvas would
            // darken the soft glyph edges.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(s, nullptr, canvas, &at);
        }
        texture = backend_.CreateTexture(canvas);
        SDL_FreeSurface(canvas);
        ++renders_;
    }
    for (SDL_Surface* s : rendered)
        if (s) SDL_FreeSurface(s);
    return texture;
}

// An entry last used in frame 10 survives while the counter is at most 130 and is dropped at 131.
// Erasing returns the next iterator, so the loop advances only when it keeps an entry.
void TextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames)
            it = entries_.erase(it);
        else
            ++it;
    }
}

}  // namespace eng
