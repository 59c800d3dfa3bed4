#pragma once
// Where things sit on the level map, in world units: the winding path the points follow, the background
// tiles stacked under it and the area the camera may show. The path repeats with every tile, so the road
// drawn in each tile's art (tools/map_art.py) meets the points of any level count.

#include "engine/base/math.h"

namespace map_layout {

inline constexpr float kTileWidth = 7.2f;
inline constexpr float kTileHeight = 12.8f;
// Half the view's height: a 7.2 x 12.8 window onto the map.
inline constexpr float kCameraSize = 6.4f;
inline constexpr float kPathAmplitude = 2.0f;
inline constexpr float kLevelSpacing = 2.56f;
inline constexpr float kFirstLevelY = 1.9f;
// Room above the last point, so the end of the path does not sit on the screen's top edge.
inline constexpr float kTopMargin = 3.2f;
// The tile art names, repeated up the map.
inline constexpr const char* kTileArt[] = {"map_tile_1", "map_tile_2", "map_tile_3", "map_tile_4"};

// The road's x at height y.
float PathX(float y);
// The centre of point `number` (1-based).
eng::Vec2 LevelPosition(int number);
// Tiles needed under `levels` points (at least one).
int TileCount(int levels);
// The centre of tile `index` (0 at the bottom).
eng::Vec2 TileCentre(int index);
// The world area the camera may show: the width of a tile, the height of all tiles.
void MapArea(int levels, eng::Vec2& min, eng::Vec2& max);

}  // namespace map_layout
