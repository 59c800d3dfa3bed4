/*
 * Makes textures that carry only a size; a null surface gives 1 × 1.
 */
#include "engine/render/null_backend.h"

#include <SDL.h>

namespace eng {

TexturePtr NullBackend::CreateTexture(SDL_Surface* surface) {
    if (!surface) return std::make_shared<Texture>(1, 1);
    return std::make_shared<Texture>(surface->w, surface->h);
}

}  // namespace eng
