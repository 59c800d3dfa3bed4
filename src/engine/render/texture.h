#pragma once
// A picture uploaded to a render backend. Textures are shared (std::shared_ptr) between the caches that
// made them and the draws that use them; an SDL texture keeps its renderer alive, so a texture may
// safely outlive the backend that made it (it just stops being drawable).

#include <atomic>
#include <cstdint>
#include <memory>

struct SDL_Texture;

namespace eng {

class Texture {
public:
    // A size-only texture: what the null backend hands out (nothing is uploaded).
    Texture(int width, int height) : width_(width), height_(height), serial_(NextSerial()) {}
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Size in pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The SDL texture behind this picture; nullptr for a size-only texture.
    virtual SDL_Texture* Native() const { return nullptr; }
    // A number no other texture of this run has: what a frame's draw list compares, since a freed
    // texture's address may be reused by one with other pixels.
    uint64_t Serial() const { return serial_; }

private:
    static uint64_t NextSerial() {
        static std::atomic<uint64_t> last{0};
        return ++last;
    }
    int width_;
    int height_;
    uint64_t serial_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
