#pragma once
// A frame's draw list: a backend that keeps what it is asked to draw instead of drawing it, so that the
// renderer can compare a frame with the last one shown and skip drawing and presenting a frame that
// would look the same (a still screen then costs no rasterising and no buffer swap).
//
// Textures are compared by serial number, colours, rectangles, angles and vertices exactly; anything
// not bit-equal counts as a change. The list only refers to the textures drawn: it is replayed (or
// dropped) within the same Render call, while the caches still hold them.

#include <cstdint>
#include <vector>

#include "engine/render/backend.h"

namespace eng {

class FrameRecord : public RenderBackend {
public:
    // Records for `target`: size and texture uploads are the target's own.
    explicit FrameRecord(RenderBackend& target) : target_(target) {}

    int Width() const override { return target_.Width(); }
    int Height() const override { return target_.Height(); }
    bool DrawsPixels() const override { return target_.DrawsPixels(); }
    TexturePtr CreateTexture(SDL_Surface* surface) override { return target_.CreateTexture(surface); }

    void BeginFrame(Color clear) override;
    void SetClip(const IntRect* clip) override;
    void FillRect(const Rect& dst, Color color) override;
    void DrawSprite(const Texture& texture, const SpriteDraw& draw) override;
    void DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override;
    // Recording ends with the frame; nothing is shown (see Replay).
    void EndFrame() override {}

    // Draws the recorded frame into the target, BeginFrame to EndFrame.
    void Replay();
    // True when `other` holds the same draws, in the same order, for a target of the same size.
    bool SameAs(const FrameRecord& other) const;
    // Drops the recorded draws and their texture references.
    void Clear();

private:
    enum class Op : uint8_t { Begin, Clip, NoClip, Fill, Sprite, Geometry };
    // One draw; the fields used depend on `op` (unused ones stay zero, so whole commands compare).
    struct Command {
        Op op = Op::Begin;
        const Texture* texture = nullptr;
        uint64_t serial = 0;  // of `texture`; 0 for none
        SpriteDraw sprite;    // Sprite: the draw; Fill and Begin: dst and tint; Clip: dst
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;  // Geometry: into the pools
        bool operator==(const Command& o) const;
    };

    RenderBackend& target_;
    int width_ = 0, height_ = 0;
    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
