// ArtCache::Picture: run-time pixels uploaded as a texture once per picture.

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/render/art_cache.h"
#include "engine/render/backend.h"

namespace eng {

TexturePtr ArtCache::Picture(const PixelImagePtr& picture) {
    // Expired entries go before the lookup, so a new picture allocated at a freed one's address
    // cannot be given the old texture. This runs even when the call passes null.
    for (auto it = pictures_.begin(); it != pictures_.end();)
        it = it->second.picture.expired() ? pictures_.erase(it) : std::next(it);
    if (!picture) return nullptr;
    if (auto it = pictures_.find(picture.get()); it != pictures_.end()) return it->second.texture;
    if (!picture->Valid()) {
        Log::Error("A picture of {}x{} with {} bytes of pixels cannot be drawn", picture->width,
                   picture->height, picture->rgba.size());
        return nullptr;
    }
    TexturePtr texture;
    if (!backend_.DrawsPixels()) {
        texture = std::make_shared<Texture>(picture->width, picture->height);
    } else {
        // The surface borrows the picture's pixels without copying them, so freeing it leaves them
        // intact; rows must be tightly packed at four bytes a pixel.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint8_t*>(picture->rgba.data()), picture->width, picture->height, 32,
            picture->width * 4, SDL_PIXELFORMAT_ABGR8888);
        if (!surface) {
            Log::Error("A {}x{} picture could not be wrapped for upload: {}", picture->width, picture->height,
                       SDL_GetError());
            return nullptr;
        }
        texture = backend_.CreateTexture(surface);
        SDL_FreeSurface(surface);
        if (!texture) return nullptr;
    }
    // Only a successful upload is stored, so a failed one is tried again on the next call.
    pictures_[picture.get()] = {picture, texture};
    return texture;
}

}  // namespace eng
