#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/render_context.h"

namespace eng {

Renderer::Renderer(std::unique_ptr<RenderBackend> backend)
    : backend_(std::move(backend)),
      art_(*backend_),
      text_(*backend_),
      records_{FrameRecord(*backend_), FrameRecord(*backend_)},
      recording_(&records_[0]),
      shown_(&records_[1]) {}

Renderer::~Renderer() = default;

Vec2 Renderer::ScreenSize() const {
    return {static_cast<float>(backend_->Width()), static_cast<float>(backend_->Height())};
}

void Renderer::Collect(Engine& engine) {
    world_.clear();
    screen_.clear();
    // Down the tree from every root, leaving out inactive branches whole (no walk up the parents for
    // each object, no look at the components of objects that are not shown).
    // The order of the walk does not matter: the sort below orders the items completely.
    engine.ForEachRoot([this](Object& root) { CollectBranch(root); });
    auto order = [](const Item& a, const Item& b) {
        if (a.drawable->sortingOrder != b.drawable->sortingOrder)
            return a.drawable->sortingOrder < b.drawable->sortingOrder;
        if (a.objectId != b.objectId) return a.objectId < b.objectId;
        return a.index < b.index;
    };
    std::sort(world_.begin(), world_.end(), order);
    std::sort(screen_.begin(), screen_.end(), order);
}

void Renderer::CollectBranch(Object& o) {
    if (!o.ActiveSelf() || o.Destroying()) return;
    const auto& comps = o.Components();
    // Most objects draw nothing (colliders, controllers, layout groups): their components are not looked at.
    for (size_t i = 0; o.DrawableCount() > 0 && i < comps.size(); ++i) {
        Drawable* d = comps[i]->AsDrawable();
        if (!d || !d->visible || !d->Enabled() || !d->Alive()) continue;
        (d->space == DrawSpace::World ? world_ : screen_).push_back({d, o.Id(), i});
    }
    for (const auto& child : o.ChildrenOwned()) CollectBranch(*child);
}

void Renderer::Render(Engine& engine) {
    Vec2 screen = ScreenSize();
    Camera* camera = Camera::Main(engine);
    View view;
    if (camera) {
        view = camera->ViewFor(screen);
    } else {
        view.viewport = LetterboxViewport(screen, kPortraitAspect);
    }
    lastView_ = view;
    if (headless) {
        lastDrawCount_ = 0;
        lastFrameDrawn_ = false;
        text_.EndFrame();
        return;
    }

    Collect(engine);
    lastDrawCount_ = static_cast<int>((camera ? world_.size() : 0) + screen_.size());
    if (!skipUnchangedFrames || !backend_->DrawsPixels()) {
        Draw(*backend_, view, camera);
        lastFrameDrawn_ = true;
        lastFramePartial_ = false;
        lastRedrawnPixels_ = static_cast<int64_t>(backend_->Width()) * backend_->Height();
    } else {
        // Art and text are made through the recording (it hands uploads to the real backend), then the
        // list is either shown or dropped.
        Draw(*recording_, view, camera);
        lastFrameDrawn_ = invalid_ || !recording_->SameAs(*shown_);
        if (lastFrameDrawn_) {
            // A target that kept the last frame's pixels gets only the parts that changed.
            lastFramePartial_ = !invalid_ && backend_->KeepsPixels() && changes_.Find(*shown_, *recording_);
            if (lastFramePartial_) {
                recording_->ReplayAreas(changes_.Areas());
                lastRedrawnPixels_ = changes_.AreaPixels();
            } else {
                recording_->Replay();
                lastRedrawnPixels_ = static_cast<int64_t>(backend_->Width()) * backend_->Height();
            }
            std::swap(recording_, shown_);
        }
        recording_->Clear();
    }
    invalid_ = false;
    if (lastFrameDrawn_) ++framesDrawn_;
    text_.EndFrame();
}

void Renderer::Draw(RenderBackend& backend, const View& view, Camera* camera) {
    backend.BeginFrame(letterboxColor);
    RenderContext ctx(backend, art_, text_, view, camera != nullptr);
    if (camera) {
        ctx.FillRect(view.viewport, camera->background.WithAlpha(1.0f));
        ctx.PushClip(view.viewport);
        for (const Item& it : world_) {
            auto mark = ctx.Mark();
            it.drawable->Draw(ctx);
            ctx.RestoreTo(mark);
        }
        ctx.PopClip();
    }
    for (const Item& it : screen_) {
        auto mark = ctx.Mark();
        it.drawable->Draw(ctx);
        ctx.RestoreTo(mark);
    }
    backend.EndFrame();
}

bool Renderer::SetQualityLevel(int index, bool applyExpensiveChanges) {
    if (!quality_.SetLevel(index)) return false;
    if (applyExpensiveChanges) art_.SetResolutionScale(quality_.Current().artScale);
    return true;
}

}  // namespace eng
