/*
 * Turns level numbers into points on a sine path, then sizes the tile stack and the camera area
 * from the last point.
 */
#include "scenes/map_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace map_layout {

float PathX(float y) {
    return kPathAmplitude * std::sin(2.0f * std::numbers::pi_v<float> * y / kTileHeight);
}

eng::Vec2 LevelPosition(int number) {
    const float y = kFirstLevelY + static_cast<float>(number - 1) * kLevelSpacing;
    return {PathX(y), y};
}

int TileCount(int levels) {
    // Ten levels: the last point at 24.94 plus 3.2 gives 28.14, or 2.2 tiles, so three.
    const float top = LevelPosition(std::max(levels, 1)).y + kTopMargin;
    return std::max(1, static_cast<int>(std::ceil(top / kTileHeight)));
}

eng::Vec2 TileCentre(int index) {
    return {0.0f, (static_cast<float>(index) + 0.5f) * kTileHeight};
}

void MapArea(int levels, eng::Vec2& min, eng::Vec2& max) {
    min = {-kTileWidth / 2, 0.0f};
    max = {kTileWidth / 2, static_cast<float>(TileCount(levels)) * kTileHeight};
}

}  // namespace map_layout
