// A looping state with settleAfter comes to rest at the end of the round under way, on the loop's first
// pose, writes nothing while it rests, and plays again when it is entered anew, shown again or triggered.
#include <gtest/gtest.h>

#include "anim_test_support.h"

namespace eng {
namespace {

using test::AnimTest;

// A 1 s loop that moves x from 0 to 2 and back.
std::shared_ptr<const AnimationClip> Bounce() {
    return ClipBuilder("Bounce").Length(1).Loop().PositionX(0, 0).PositionX(0.5f, 2).PositionX(1, 0).Share();
}

TEST_F(AnimTest, ALoopWithSettleAfterRestsOnItsFirstPoseAtTheEndOfTheRound) {
    Animator* a = MakeAnimator();
    a->settleAfter = 2.25f;
    a->AddState("Bounce", Bounce());
    Steps(18);  // 2.25 s played (the first frame enters the state and plays its step)
    EXPECT_FALSE(a->Settled()) << "the round under way is played out";
    EXPECT_FLOAT_EQ(a->object().LocalPosition().x, 1.0f);
    Steps(6);  // 3 s: the end of the third round
    EXPECT_TRUE(a->Settled());
    EXPECT_FLOAT_EQ(a->object().LocalPosition().x, 0.0f) << "the pose the loop starts with";
    a->object().SetLocalPosition({5, 0});
    Steps(20);
    EXPECT_FLOAT_EQ(a->object().LocalPosition().x, 5.0f) << "a resting animator writes nothing";
}

TEST_F(AnimTest, ASettledAnimatorPlaysAgainWhenShownAgainOrEnteredAnew) {
    Animator* a = MakeAnimator();
    a->settleAfter = 1.0f;
    a->AddState("Bounce", Bounce());
    a->AddState("Other", Bounce());
    Steps(8);
    ASSERT_TRUE(a->Settled());
    a->object().SetActive(false);
    a->object().SetActive(true);
    EXPECT_FALSE(a->Settled()) << "shown again";
    Steps(2);
    EXPECT_FLOAT_EQ(a->object().LocalPosition().x, 1.0f) << "it plays from the start";
    Steps(8);
    ASSERT_TRUE(a->Settled());
    a->Play("Other");
    EXPECT_FALSE(a->Settled()) << "entered anew";
}

TEST_F(AnimTest, WithoutSettleAfterALoopNeverRests) {
    Animator* a = MakeAnimator();
    a->AddState("Bounce", Bounce());
    Steps(8 * 30);
    EXPECT_FALSE(a->Settled());
    Steps(2);
    EXPECT_FLOAT_EQ(a->object().LocalPosition().x, 1.0f);
}

}  // namespace
}  // namespace eng
