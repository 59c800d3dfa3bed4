#pragma once
// MapSpriteLoader: a background tile of the map that holds its picture only while the camera is within
// distToLoad world units of it (vertically). Closer, it rasterises its art and shows it; further away, or
// hidden, it lets the picture go (the texture is released once no other tile shows the same art).

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace eng {
class SpriteRenderer;
}

class MapSpriteLoader : public eng::Component {
public:
    // The tile's art name.
    std::string spriteName;
    float distToLoad = 36.0f;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;

    // A load is under way.
    bool Busy() const { return busy_; }
    // The picture is held and shown.
    bool Loaded() const { return loaded_; }

    void LateUpdate() override;
    void OnDisable() override;

private:
    eng::Routine Load();
    void Unload();
    bool ArtHeldByAnotherTile() const;
    bool busy_ = false;
    bool loaded_ = false;
};
