// The small screen components: AutoDestroy removes its object after its seconds.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "progress/menus/screen_decorations.h"
#include "support/engine_fixture.h"

namespace {

// Runs the timed removal on a bare engine, without a game scene. The countdown starts when the
// object becomes active, so the test sets the seconds while it is still inactive.
class ScreenDecorationsTest : public eng::test::EngineTest {};

TEST_F(ScreenDecorationsTest, AutoDestroyRemovesItsObjectAfterItsSecondsAndHideOnlyHidesIt) {
    eng::Object* o = engine().CreateObject("Sparkle");
    o->SetActive(false);
    auto* timer = o->Add<AutoDestroy>();
    timer->sec = 0.5f;
    // The reference turns false once the object is destroyed, when the raw pointer may no longer
    // be used.
    const eng::Ref<eng::Object> ref(o);
    o->SetActive(true);
    Advance(0.4);
    EXPECT_TRUE(ref) << "still there before its seconds";
    Advance(0.2);
    EXPECT_FALSE(ref) << "removed after them";

    eng::Object* other = engine().CreateObject("Other");
    other->Add<AutoDestroy>()->Hide();
    EXPECT_FALSE(other->ActiveSelf());
}

}  // namespace
