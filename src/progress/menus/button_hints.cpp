/*
 * Shows button hints less often the more they have been seen. Each time a hint is enabled it hides
 * its picture, counts one showing in the store under its key, and then shows the picture at once,
 * schedules it with Invoke or leaves it hidden. Disabling cancels a scheduled show, but that
 * showing has already been counted.
 */
#include "progress/menus/button_hints.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"

namespace {
constexpr const char* kPlayTrigger = "Play";
}  // namespace

namespace button_hints {

namespace {
constexpr int kAtOnceShowings = 6;
constexpr int kDelayedShowings = 12;
}  // namespace

// Takes the count before the current showing: 0 to 5 give AtOnce, 6 to 11 give Delayed, and 12 or
// more give Never.
When WhenFor(int shown) {
    if (shown < kAtOnceShowings) return When::AtOnce;
    if (shown < kDelayedShowings) return When::Delayed;
    return When::Never;
}

// Counts one showing under `key` and returns how the hint appears.
When CountShowing(eng::Engine& engine, const std::string& key) {
    eng::Store& store = engine.store();
    // A negative stored count is treated as 0.
    const int shown = std::max(0, store.GetInt(key));
    // The count stops growing at 12, where the answer is already Never, so it cannot overflow.
    store.SetInt(key, shown < kDelayedShowings ? shown + 1 : shown);
    store.Save();
    return WhenFor(shown);
}

}  // namespace button_hints

// Buttons whose parents have the same name share one count, and a button without a parent uses the
// bare prefix.
std::string ButtonPress::Key() const {
    const eng::Object* parent = object().Parent();
    return std::string(kKeyPrefix) + (parent ? parent->Name() : std::string());
}

void ButtonPress::OnEnable() {
    eng::Object* p = picture.Get();
    if (p) p->SetActive(false);
    switch (button_hints::CountShowing(engine(), Key())) {
        case button_hints::When::AtOnce:
            if (p) p->SetActive(true);
            break;
        case button_hints::When::Delayed: {
            // The callback holds its own handle and resolves it when it fires, so a picture that
            // is gone by then is skipped.
            const eng::Ref<eng::Object> target = picture;
            Invoke(
                [target] {
                    if (eng::Object* o = target.Get()) o->SetActive(true);
                },
                kDelay);
            break;
        }
        case button_hints::When::Never:
            break;
    }
}

void ButtonPress::OnDisable() {
    // Drops the waiting show, so that the next enable starts its delay afresh.
    CancelInvoke();
}

void ButtonOnMapPress::OnEnable() {
    if (eng::Object* p = picture.Get()) p->SetActive(false);
    // Hints that keep the default key share one count; give each its own key to count them apart.
    switch (button_hints::CountShowing(engine(), key)) {
        case button_hints::When::AtOnce:
            ShowPicture();
            break;
        case button_hints::When::Delayed:
            Invoke([this] { ShowPicture(); }, enableDelay);
            break;
        case button_hints::When::Never:
            break;
    }
}

void ButtonOnMapPress::OnDisable() {
    CancelInvoke();
}

void ButtonOnMapPress::ShowPicture() {
    eng::Object* p = picture.Get();
    if (!p) return;
    p->SetActive(true);
    if (eng::Animator* anim = p->Get<eng::Animator>(); anim && anim->HasParameter(kPlayTrigger))
        anim->SetTrigger(kPlayTrigger);
}
