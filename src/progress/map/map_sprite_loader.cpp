#include "progress/map/map_sprite_loader.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/art_cache.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

bool MapSpriteLoader::ArtHeldByAnotherTile() const {
    for (const MapSpriteLoader* tile : engine().FindComponents<MapSpriteLoader>())
        if (tile != this && tile->loaded_ && tile->spriteName == spriteName) return true;
    return false;
}

void MapSpriteLoader::LateUpdate() {
    if (busy_) return;
    const eng::Camera* cam = eng::Camera::Main(engine());
    if (!cam) return;
    const float d = std::fabs(cam->object().Position().y - object().Position().y);
    if (d >= distToLoad) {
        Unload();
    } else if (!loaded_) {
        busy_ = true;
        StartRoutine(Load());
    }
}

eng::Routine MapSpriteLoader::Load() {
    eng::SpriteRenderer* sprite = spriteRenderer.Get();
    eng::Renderer* renderer = engine().Get<eng::Renderer>();
    if (sprite && renderer && !spriteName.empty()) {
        // Rasterise now, at the size the tile is drawn at, so the frame that scrolls it in does no work.
        const eng::Vec2 scale = object().LossyScale();
        const float pixels =
            std::max(std::fabs(sprite->size.x * scale.x), std::fabs(sprite->size.y * scale.y)) *
            renderer->LastView().PixelsPerUnit();
        if (pixels > 0) renderer->art().Get(spriteName, pixels);
    }
    co_await eng::NextFrame();
    if (sprite = spriteRenderer.Get(); sprite) {
        sprite->art = spriteName;
        loaded_ = true;
    }
    busy_ = false;
}

void MapSpriteLoader::Unload() {
    if (!loaded_) return;
    loaded_ = false;
    if (eng::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->art.clear();
    // Tiles repeat their art up the map: the texture goes only when no other tile shows it.
    if (ArtHeldByAnotherTile()) return;
    if (eng::Renderer* renderer = engine().Get<eng::Renderer>()) renderer->art().Release(spriteName);
}

void MapSpriteLoader::OnDisable() {
    // A routine of a hidden tile stops, so a load under way ends here too.
    busy_ = false;
    Unload();
}
