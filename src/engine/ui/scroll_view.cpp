/*
 * Keeps a scroll offset and moves the content object to match. Measure supplies the view frame and
 * content height that give the scroll range. Between BeginDrag and EndDrag, Drag sets the offset
 * from the finger while Update estimates its speed; after release, Update passes that speed to
 * StepRelease, which glides or springs back. Update also fades the scrollbar, which DrawScrollbar
 * draws from the same offset and sizes.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/art_cache.h"
#include "engine/render/render_context.h"
#include "engine/ui/image_fill.h"
#include "engine/ui/scroll_motion.h"

namespace eng {
namespace {
constexpr float kMovingSpeed = 5.0f;  // px/s above which the content counts as moving (scrollbar shows)
constexpr float kFadeInTime = 0.1f;
constexpr float kMinThumb = 40.0f;  // reference pixels
}  // namespace

float ScrollView::MaxOffset() const {
    return MaxScroll(viewHeight_, contentHeight_);
}

void ScrollView::SetOffset(float offset) {
    // Before the first Measure the end is unknown, so only negative offsets are cut.
    offset_ = measured_ ? std::clamp(offset, 0.0f, MaxOffset()) : std::max(0.0f, offset);
    velocity_ = 0;
    // Without this, a jump during a drag would look like finger speed to the next Update.
    lastOffset_ = offset_;
    ApplyOffset();
}

void ScrollView::ApplyOffset() {
    // Screen y points down, so a larger offset moves the content up through a negative y. Its x is
    // left alone.
    if (Object* c = content.Get()) c->SetLocalPosition({c->LocalPosition().x, -offset_});
}

void ScrollView::BeginDrag(Vec2 screen) {
    dragging_ = true;
    velocity_ = 0;
    // Drag works from this fixed start rather than from the last position, so the rubber band is
    // not applied on top of itself.
    dragStartOffset_ = offset_;
    dragStartY_ = screen.y;
    lastOffset_ = offset_;
}

void ScrollView::Drag(Vec2 screen) {
    if (!dragging_ || !vertical) return;
    // Finger travel is in screen pixels and the offset in reference pixels: at scale 2, 60 pixels
    // scroll by 30. A zero scale falls back to 1 to avoid dividing by it.
    float scale = view_.scale.y != 0 ? view_.scale.y : 1.0f;
    offset_ = DragOffset(dragStartOffset_, (screen.y - dragStartY_) / scale, MaxOffset(), viewHeight_);
    ApplyOffset();
}

void ScrollView::EndDrag() {
    // The velocity is kept on purpose: the next Update starts the glide from it.
    dragging_ = false;
}

void ScrollView::Measure(const WidgetFrame& view, float contentHeight) {
    view_ = view;
    measured_ = true;
    viewHeight_ = std::fabs(view.local.h);
    contentHeight_ = contentHeight;
}

bool ScrollView::Moving() const {
    // Content past an end counts as moving even when slow, so the bar stays visible until the
    // spring has finished.
    return dragging_ || std::fabs(velocity_) > kMovingSpeed || offset_ < 0 || offset_ > MaxOffset();
}

float ScrollView::ScrollbarAlpha() const {
    switch (scrollbar) {
        case ScrollbarMode::Visible:
            return 1.0f;
        case ScrollbarMode::Hidden:
            return 0.0f;
        case ScrollbarMode::AutoHide:
            break;
    }
    return MaxOffset() > 0 ? barAlpha_ : 0.0f;
}

void ScrollView::Update() {
    float dt = engine().clock().UnscaledDeltaTime();
    // While a finger holds the content, only the velocity is updated here, since Drag owns the
    // offset. At 60 frames per second each frame closes a sixth of the gap to the measured speed,
    // so a finger resting before release lets the glide die away.
    if (!vertical && !dragging_) {
        velocity_ = 0;
    } else if (dragging_) {
        // The release velocity is the recent speed of the finger, smoothed over a few frames.
        if (dt > 0) velocity_ += ((offset_ - lastOffset_) / dt - velocity_) * std::min(1.0f, dt * 10.0f);
    } else {
        ScrollMotion m =
            StepRelease({offset_, velocity_}, MaxOffset(), dt, inertia, decelerationRate, elasticity);
        offset_ = m.offset;
        velocity_ = m.velocity;
    }
    // Must come after the velocity estimate, which compares the offset with the previous frame's.
    lastOffset_ = offset_;
    ApplyOffset();

    if (Moving()) {
        stillFor_ = 0;
        barAlpha_ = kFadeInTime > 0 ? std::min(1.0f, barAlpha_ + dt / kFadeInTime) : 1.0f;
    } else {
        stillFor_ += dt;
        if (stillFor_ > hideDelay)
            barAlpha_ = fadeTime > 0 ? std::max(0.0f, barAlpha_ - dt / fadeTime) : 0.0f;
    }
}

void ScrollView::OnDisable() {
    // Ends the drag so that it cannot carry on when the view is enabled again. The offset is kept.
    dragging_ = false;
    velocity_ = 0;
    barAlpha_ = 0;
}

void ScrollView::DrawScrollbar(RenderContext& ctx, Color tint) {
    float alpha = ScrollbarAlpha();
    if (alpha <= 0 || viewHeight_ <= 0) return;
    float s = std::fabs(view_.scale.y);
    Rect view = view_.ScreenRect();
    float w = scrollbarWidth * s, m = scrollbarMargin * s;
    Rect track{view.x + view.w - m - w, view.y + m, w, view.h - 2 * m};
    if (track.h <= w || w <= 0) return;
    // At least the view's height, so the thumb's share of the track never exceeds one.
    float content = std::max(contentHeight_, viewHeight_);
    float max = MaxOffset();
    // Past an end the thumb shrinks against that end, like the content's own stretch.
    float over = offset_ < 0 ? -offset_ : offset_ > max ? offset_ - max : 0.0f;
    // With a view of 800, content of 2000 and a track of 780, the thumb is 312 long; pulled 200
    // past an end, it is 234.
    float thumbH = std::max(kMinThumb * s, track.h * (viewHeight_ - over) / content);
    // Applied after the minimum, so on a very short track the track's length wins.
    thumbH = std::min(thumbH, track.h);
    // Content that fits has no range to divide by, and its thumb sits at the top.
    float t = max > 0 ? std::clamp(offset_ / max, 0.0f, 1.0f) : 0.0f;
    Rect thumb{track.x, track.y + (track.h - thumbH) * t, w, thumbH};

    auto draw = [&](const Rect& r, Color c) {
        c = (c * tint).WithAlpha(c.a * tint.a * alpha);
        if (scrollbarArt.empty()) {
            ctx.FillRect(r, c);
            return;
        }
        // A capsule: round ends of half the width, nine-sliced so they stay round.
        const TexturePtr& tex = ctx.art().Get(scrollbarArt, std::max(r.w * 3, 16.0f));
        if (!tex || tex->Width() <= 0 || tex->Height() <= 0) return;
        float aspect = static_cast<float>(tex->Width()) / static_cast<float>(tex->Height());
        SpriteOptions o;
        o.tint = c;
        float half = r.w * 0.5f;
        // The end caps are half the art's width tall, which as a fraction of its height is 0.5 ×
        // aspect: art 16 × 64 gives 0.125.
        for (const ArtPiece& p : SlicePieces(r, {half, half}, {0.5f, 0.5f * aspect})) {
            o.uv = p.uv;
            ctx.DrawTexture(*tex, p.dst, o);
        }
    };
    // The track goes first so that the thumb lies on top.
    draw(track, trackColor);
    draw(thumb, scrollbarColor);
}

}  // namespace eng
