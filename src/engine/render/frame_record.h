#pragma once
// A frame's draw list: a backend that keeps what it is asked to draw instead of drawing it, so that the
// renderer can compare a frame with the last one shown and skip drawing and presenting a frame that
// would look the same (a still screen then costs no rasterising and no buffer swap), or redraw only the
// parts of the screen where the two differ (see frame_changes.h).
//
// Textures are compared by serial number, colours, rectangles, angles and vertices exactly; anything
// not bit-equal counts as a change. The list only refers to the textures drawn: it is replayed (or
// dropped) within the same Render call, while the caches still hold them. A list kept as the one shown
// is only compared with, never replayed: its texture pointers may be stale by then.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/backend.h"

namespace eng {

// One draw of a recorded frame as the change finder sees it.
struct RecordedDraw {
    int command = 0;     // index into the frame's commands
    IntRect bounds;      // pixels it may touch, within its clip and the target (w or h 0: none)
    IntRect clip;        // the clip in force (the whole target when there is none)
    uint64_t hash = 0;   // of its whole content, clip included
    int firstPiece = 0;  // geometry: the bounds of each of its triangles, in Pieces()
    int pieceCount = 0;
    bool clipExact = true;  // its pixels do not depend on where a clip cuts it
    bool bounded = true;    // its bounds could be worked out (finite coordinates)
};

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
    // Redraws only `areas` of the target (which must still hold the frame this one was compared with):
    // each area is cleared and gets the recorded draws that touch it, clipped to it; then the target
    // shows those areas.
    void ReplayAreas(std::span<const IntRect> areas);
    // True when `other` holds the same draws, in the same order, for a target of the same size.
    bool SameAs(const FrameRecord& other) const;
    // Drops the recorded draws and their texture references.
    void Clear();

    // What the change finder compares.
    std::span<const RecordedDraw> Draws() const { return draws_; }
    std::span<const IntRect> Pieces() const { return pieces_; }
    // True when draw `a` of this frame and draw `b` of `other` have the same content and clip.
    bool SameDraw(const RecordedDraw& a, const FrameRecord& other, const RecordedDraw& b) const;
    // The clear colour and target size the frame was recorded with.
    Color ClearColor() const;
    int RecordedWidth() const { return width_; }
    int RecordedHeight() const { return height_; }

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
    // Adds the draw of the last command, with its bounds (before the clip) and whether they are known.
    void AddDraw(IntRect bounds, bool bounded, bool clipExact);
    void DrawCommand(const Command& c);

    RenderBackend& target_;
    int width_ = 0, height_ = 0;
    IntRect clip_;  // the clip in force while recording
    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<RecordedDraw> draws_;
    std::vector<IntRect> pieces_;
    std::vector<int> sequential_;  // 0, 1, 2, ... for geometry drawn without indices
};

}  // namespace eng
