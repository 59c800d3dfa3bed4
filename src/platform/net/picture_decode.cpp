/*
 * Decodes a picture in memory with SDL_image, checks its sides and copies it into tightly packed
 * RGBA rows; `out` is written only once decoding and conversion have succeeded.
 */
#include "platform/net/picture_decode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace plat {

bool DecodePicture(std::string_view bytes, Picture& out, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = "the picture could not be read";
        return false;
    }
    // The 1 hands `rw` over to SDL_image, which closes it on failure too.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) {
        error = "the body is not a picture";
        return false;
    }
    if (loaded->w < 1 || loaded->h < 1 || loaded->w > kMaxPictureSide || loaded->h > kMaxPictureSide) {
        SDL_FreeSurface(loaded);
        error = "the picture's size is out of range";
        return false;
    }
    // Despite its name, this packed format lies in memory as R, G, B, A on a little-endian
    // machine.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = "the picture could not be converted";
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because `pitch` may exceed `w * 4` when SDL pads the rows.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.rgba.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace plat
