#pragma once
// The Renderer subsystem: draws every visible Drawable once a frame (frame phase 7) through its backend.
//
// A frame: clear the screen to `letterboxColor`; fill the main camera's viewport with its background;
// draw world-space drawables clipped to the viewport; then screen-space overlays; then show the frame.
// Without a camera the world pass is skipped (overlays still use the 9:16 viewport of the screen).
// Order: see drawable.h.
//
// On a backend that draws pixels the frame is first recorded as a draw list; when the list equals the
// one last shown (same draws, textures, rectangles, colours, angles, vertices and target size) nothing
// is drawn or presented: the picture on screen is already right. When it differs and the backend kept
// the last frame's pixels, only the areas where the two lists differ are redrawn and shown (see
// frame_changes.h). Invalidate forces the next frame out whole (a window that was uncovered or lost its
// contents).

#include <memory>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/render/art_cache.h"
#include "engine/render/backend.h"
#include "engine/render/frame_changes.h"
#include "engine/render/frame_record.h"
#include "engine/render/quality_settings.h"
#include "engine/render/text_cache.h"
#include "engine/render/view.h"

namespace eng {

class Camera;
class Drawable;

class Renderer : public Subsystem {
public:
    // Takes ownership of `backend` (never nullptr: pass a NullBackend to draw nothing).
    explicit Renderer(std::unique_ptr<RenderBackend> backend);
    ~Renderer() override;

    // Frame phase 7: collects, sorts and draws; then the backend ends the frame.
    void Render(Engine& engine) override;

    RenderBackend& backend() { return *backend_; }
    // The backend as its concrete type (e.g. SoftwareBackend for pixel reads), or nullptr.
    template <typename T>
    T* BackendAs() {
        return dynamic_cast<T*>(backend_.get());
    }
    ArtCache& art() { return art_; }
    // The configured quality levels and the one in force (particle counts read it as they emit).
    QualitySettings& quality() { return quality_; }
    const QualitySettings& quality() const { return quality_; }
    // Switches to quality level `index`; with `applyExpensiveChanges` the art resolution changes too
    // (every cached texture is made again). False for an unknown level.
    bool SetQualityLevel(int index, bool applyExpensiveChanges);
    // Frame rate, vertical sync and screen sleep, read by the application's loop and window each frame.
    DisplaySettings display;
    TextCache& text() { return text_; }
    // The drawing target's size in pixels (what input's screen points refer to).
    Vec2 ScreenSize() const;
    // The view the last frame was drawn with (a default view before the first frame).
    const View& LastView() const { return lastView_; }
    // Drawables drawn in the last frame.
    int LastDrawCount() const { return lastDrawCount_; }
    // Whether the last frame reached the backend (false: it would have looked the same and was skipped).
    bool LastFrameDrawn() const { return lastFrameDrawn_; }
    // Whether the last frame drawn redrew only the areas that changed, and how many pixels it redrew.
    bool LastFramePartial() const { return lastFramePartial_; }
    int64_t LastRedrawnPixels() const { return lastRedrawnPixels_; }
    // Frames drawn and presented so far.
    uint64_t FramesDrawn() const { return framesDrawn_; }
    // The next frame is drawn and presented even if it looks the same as the last.
    void Invalidate() { invalid_ = true; }

    // Skips frames that would look the same as the one shown (on by default; off draws every frame).
    bool skipUnchangedFrames = true;
    // Nobody looks at this renderer's frames (the headless tool on the null backend): the view is still
    // worked out each frame (input maps the pointer through it) but nothing is collected or drawn.
    // LastDrawCount stays 0 and no frame counts as drawn.
    bool headless = false;

    Color letterboxColor = Color::Black();  // the bars around a letterboxed viewport

private:
    struct Item {
        Drawable* drawable;
        uint64_t objectId;
        size_t index;  // position of the component on its object
    };
    void Collect(Engine& engine);
    void Draw(RenderBackend& backend, const View& view, Camera* camera);

    std::unique_ptr<RenderBackend> backend_;
    ArtCache art_;
    QualitySettings quality_;
    TextCache text_;
    View lastView_;
    int lastDrawCount_ = 0;
    bool lastFrameDrawn_ = false;
    bool lastFramePartial_ = false;
    int64_t lastRedrawnPixels_ = 0;
    bool invalid_ = true;
    uint64_t framesDrawn_ = 0;
    FrameRecord records_[2];  // two draw lists, used in turns:
    FrameRecord* recording_;  // this frame's draws
    FrameRecord* shown_;      // those on screen
    FrameChanges changes_;
    std::vector<Item> world_, screen_;
};

}  // namespace eng
