// The swap button "Change": a press on it swaps the two front launcher bubbles, in Playing only.
#include "engine/render/camera.h"
#include "game/play/session_fixture.h"
#include "play/button_my.h"

namespace {

class SwapButtonTest : public SessionTest {
protected:
    // Gives null alike for a missing object, an object without a Square and an empty slot, so it
    // can be polled while the launcher is still filling.
    Ball* InSlot(const char* name) {
        eng::Object* o = engine().Find(name);
        Square* sq = o ? o->Get<Square>() : nullptr;
        return sq ? sq->Busy() : nullptr;
    }
    // Waits until both front slots hold a bubble at rest.
    bool FrontSlotsReady() {
        return RunUntil(
            [&] { return InSlot("boxCatapult") && InSlot("boxSecond") && InSlot("boxCatapult")->newBall; },
            5.0);
    }
    eng::Vec2 ChangeOnScreen() {
        eng::Object* change = engine().Find("Change");
        // The button stands in the world and not on a canvas, so the camera turns its position
        // into the screen pixels that Tap expects.
        return eng::Camera::Main(engine())->WorldToScreen(change->Position(), {kScreenW, kScreenH});
    }
};

TEST_F(SwapButtonTest, APressOnChangeSwapsTheFrontBubblesOnlyWhilePlaying) {
    LoadAndPlay(fixture_level::kPets);
    ASSERT_TRUE(FrontSlotsReady());
    eng::Object* change = engine().Find("Change");
    ASSERT_NE(change, nullptr);
    ASSERT_NE(change->Get<ButtonMy>(), nullptr);
    EXPECT_TRUE(change->Get<ButtonMy>()->Contains(change->Position()));
    // Two units to the right is already outside, which keeps the press area close to the button.
    EXPECT_FALSE(change->Get<ButtonMy>()->Contains(change->Position() + eng::Vec2{2, 0}));

    // Remembers who sat where, so the checks below can tell a true exchange from newly dealt
    // bubbles.
    eng::Ref<Ball> front(InSlot("boxCatapult")), next(InSlot("boxSecond"));
    Tap(ChangeOnScreen());
    Advance(1.0);
    EXPECT_EQ(InSlot("boxCatapult"), next.Get()) << "the next bubble moved to the launch slot";
    EXPECT_EQ(InSlot("boxSecond"), front.Get());

    holder().GameStatus(GameState::Pause);
    Tap(ChangeOnScreen());
    // Waits as long as after the first tap, so a swap would have had time to finish and bring the
    // old front bubble back.
    Advance(1.0);
    EXPECT_EQ(InSlot("boxCatapult"), next.Get()) << "no swap outside Playing";
}

}  // namespace
