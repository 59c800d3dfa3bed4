// The kit's RaycastView: the pointer entering and leaving its colliders, a press, a hold and a click
// over them, a press that starts elsewhere, and colliders it was not given.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "services/crosspromo/cp_raycast_view.h"
#include "support/engine_fixture.h"

namespace CrossPromotion {
namespace {

// Pushes pointer events at a RaycastView and checks which notifications it posts and in what
// order. The fixture sets up a camera, an App root carrying BaseApplication and the Recorder, and
// two box colliders, of which the view is given one. The pointer helpers turn a world point into a
// screen point, push one event and run one frame, so the view has handled it before the test
// looks. The Recorder appends event names to the fixture's list, and Take returns and empties that
// list, so an expectation covers what was posted since the previous Take.
class Recorder : public Controller {
public:
    std::vector<std::string>* heard = nullptr;
    void OnNotification(const std::string& event, eng::Object*, const NotificationData&) override {
        heard->push_back(event);
    }
};

class RaycastViewTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        input_ = engine().AddSubsystem<eng::Input>();
        input_->SetScreenSize(540, 960);
        engine().AddSubsystem<eng::PhysicsWorld>();
        eng::Object* cam = engine().CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        camera_ = cam->Add<eng::Camera>();
        camera_->orthographicSize = 5;
        eng::Object* root = engine().CreateObject("App");
        root->Add<BaseApplication>();
        root->Add<Recorder>()->heard = &heard;
        eng::Object* button = engine().CreateObject("Button");
        button->SetPosition({1, 1});
        auto* box = button->Add<eng::BoxCollider>(eng::Vec2{1, 1});
        eng::Object* other = engine().CreateObject("Other");
        other->SetPosition({-2, -2});
        other->Add<eng::BoxCollider>(eng::Vec2{1, 1});
        view_ = engine().CreateObject("View", root)->Add<RaycastView>();
        view_->notification = "icon";
        // The collider of Other is deliberately left out of this list, so the second test can
        // press on something that is there but does not belong to the view.
        view_->colliders.push_back(box);
        Frames(1);
    }
    // The size has to match SetScreenSize in SetUp, or the pushed pixel would no longer lie over
    // the world point the test names.
    eng::Vec2 Screen(eng::Vec2 world) { return camera_->WorldToScreen(world, {540, 960}); }
    void Move(eng::Vec2 world) {
        input_->PushPointerMove(Screen(world));
        Frames(1);
    }
    void Down(eng::Vec2 world) {
        input_->PushPointerDown(Screen(world));
        Frames(1);
    }
    void Up(eng::Vec2 world) {
        input_->PushPointerUp(Screen(world));
        Frames(1);
    }
    // The notifications since the last call, without the "@hold" repeats counted apart.
    std::vector<std::string> Take(int* holds = nullptr) {
        std::vector<std::string> out;
        for (const std::string& h : heard) {
            // Hold repeats follow the number of frames run, so they would swamp the exact lists
            // the tests compare. A null holds drops them uncounted.
            if (h == "icon@hold") {
                if (holds) ++*holds;
                continue;
            }
            out.push_back(h);
        }
        heard.clear();
        return out;
    }

    eng::Input* input_ = nullptr;
    eng::Camera* camera_ = nullptr;
    RaycastView* view_ = nullptr;
    std::vector<std::string> heard;
};

TEST_F(RaycastViewTest, OverDownHoldUpAndClickOnItsColliders) {
    Move({1, 1});
    EXPECT_EQ(Take(), (std::vector<std::string>{"icon@over"}));
    EXPECT_TRUE(view_->over);
    Down({1, 1});
    EXPECT_EQ(Take(), (std::vector<std::string>{"icon@down"}));
    int holds = 0;
    // Thirty frames add up to about 0.5 s of hold. The bound of 29 allows for one frame without a
    // repeat.
    Frames(30);
    EXPECT_TRUE(Take(&holds).empty());
    EXPECT_GE(holds, 29);
    EXPECT_NEAR(view_->hold, 0.5f, 0.05f);
    // The release is 0.2 units from the press on both axes but still on the same collider, so it
    // counts as a click.
    Up({1.2f, 1.2f});
    EXPECT_EQ(Take(), (std::vector<std::string>{"icon@up", "icon@click"}));
    EXPECT_FALSE(view_->down);
    EXPECT_EQ(view_->hold, 0);
    Move({3, 3});
    EXPECT_EQ(Take(), (std::vector<std::string>{"icon@out"}));
}

TEST_F(RaycastViewTest, AReleaseAwayFromTheCollidersIsNoClickAndOtherCollidersAreNotSeen) {
    // No move comes first, so one frame has to post both over and down, in that order.
    Down({1, 1});
    EXPECT_EQ(Take(), (std::vector<std::string>{"icon@over", "icon@down"}));
    // Leaving while pressed posts out at once; the later release still posts up, but no click
    // follows it.
    Move({3, 3});
    Up({3, 3});
    EXPECT_EQ(Take(), (std::vector<std::string>{"icon@out", "icon@up"}));
    // A press that starts elsewhere, or on a collider it was not given, posts nothing.
    Down({-2, -2});
    Up({-2, -2});
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace CrossPromotion
