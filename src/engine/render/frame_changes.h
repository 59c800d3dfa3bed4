#pragma once
// Where a frame differs from the one on screen: the screen areas to redraw so that a target that kept
// the last frame's pixels ends up with exactly the picture a full redraw would give.
//
// Draws are matched between the two frames by their whole content (texture serial, rectangles, colour,
// angle, mirroring, vertices, clip). A draw found in only one of them marks its bounds (old and new) as
// changed; nearby areas are merged. Every pixel outside the areas then gets the same draws, in the same
// order, in both frames, so it already holds the right colour. Inside an area every draw touching it is
// replayed clipped to it; a draw whose pixels depend on where a clip cuts it grows the area until it is
// whole inside. The whole screen is redrawn instead when the matched draws changed their order, when the
// clear colour or target size changed, when a draw's bounds cannot be worked out and when the areas
// would cover most of the screen.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/backend.h"
#include "engine/render/frame_record.h"

namespace eng {

class FrameChanges {
public:
    // Finds the areas where `next` differs from `shown`. False when the whole screen should be redrawn.
    // An empty list (true) means nothing visible changed.
    bool Find(const FrameRecord& shown, const FrameRecord& next);
    // The areas found by the last successful Find, within the target.
    std::span<const IntRect> Areas() const { return areas_; }
    // Their pixels, counting overlaps twice.
    int64_t AreaPixels() const;

    // Beyond this share of the screen a full redraw is cheaper than many clipped ones.
    static constexpr double kMaxShare = 0.6;
    // Areas kept apart at most; more are merged until this many are left.
    static constexpr int kMaxAreas = 32;

private:
    struct Key {
        uint64_t hash;
        int index;
    };
    // Adds what an unmatched draw of `record` marks as changed.
    void AddChanged(const FrameRecord& record, const RecordedDraw& d);
    void Merge();

    std::vector<Key> oldKeys_, newKeys_;
    std::vector<int> matchOfNew_;  // for every draw of the new frame, its match in the old one or -1
    std::vector<uint8_t> oldMatched_;
    std::vector<IntRect> areas_;
};

}  // namespace eng
