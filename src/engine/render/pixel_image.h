#pragma once
// Pixels made at run time (a downloaded picture, say) rather than rasterised from packaged art: 8-bit RGBA
// rows, top row first. Shared read-only between whoever made them and the widgets that draw them; the
// ArtCache uploads them once per backend when they are first drawn.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width × height × 4 bytes

    // True when the sides are positive and the pixel buffer holds exactly width × height pixels.
    bool Valid() const {
        return width > 0 && height > 0 && rgba.size() == static_cast<size_t>(width) * height * 4;
    }
};

using PixelImagePtr = std::shared_ptr<const PixelImage>;

}  // namespace eng
