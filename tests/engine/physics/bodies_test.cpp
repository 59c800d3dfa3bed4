// Bodies and objects: static bodies follow their transforms, rigidbodies move and write back, activity and
// destruction take bodies out of the world.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace eng::test {
namespace {

using Bodies = PhysicsTest;

// The cell has no Rigidbody and is moved only through its parent. It starts 10 units from the
// shot, far more than the two radii of 0.3, so the log must be empty until the grid moves.
TEST_F(Bodies, StaticCollidersFollowAMovedParentBeforeTheNextStep) {
    Object* grid = engine().CreateObject("grid");
    Circle("cell", {1, 0}, 0.3f, grid);
    Object* shot = Circle("shot", {11, 0}, 0.3f);
    shot->Get<Collider>()->SetTrigger(true);
    Float(shot);
    auto log = Probe(shot);
    Frames(2);
    EXPECT_TRUE(log->empty());

    // The cell keeps its offset of (1, 0) from the grid, so it lands at (11, 0), right on the
    // shot.
    grid->SetPosition({10, 0});
    Frames(1);  // one frame of 1/60 s may run no step; run until one did
    Frames(1);
    ASSERT_FALSE(log->empty());
    EXPECT_EQ(Hooks(*log).front(), "TriggerEnter cell")
        << "the contact is seen in the first step after the move";
    EXPECT_EQ(Names(world->OverlapCircle({11, 0}, 0.1f)), (std::vector<std::string>{"cell", "shot"}));
    EXPECT_TRUE(world->OverlapCircle({1, 0}, 0.1f).empty());

    // No frame runs between this move and the query, so only SyncTransforms can have brought the
    // body to 20 + 1 = 21.
    grid->SetPosition({20, 0});
    world->SyncTransforms();
    EXPECT_EQ(Names(world->OverlapCircle({21, 0}, 0.1f)), (std::vector<std::string>{"cell"}))
        << "SyncTransforms moves bodies without waiting for a step";
}

TEST_F(Bodies, KinematicBodyMovesByVelocityIgnoringGravity) {
    Object* o = Circle("k", {0, 0}, 0.3f);
    auto* rb = o->Add<Rigidbody>();
    rb->SetKinematic(true);
    rb->SetVelocity({2, 0});
    Advance(1.0);
    // At 2 units per second one step covers 0.04, so the tolerance of 0.05 allows for one step
    // more or less in the second.
    EXPECT_NEAR(o->Position().x, 2.0f, 0.05f);
    EXPECT_NEAR(o->Position().y, 0.0f, 1e-5f);
    o->SetPosition({-5, 3});  // kinematic bodies also follow their transform
    Frames(2);
    // Two frames of 1/60 s may hold one or two steps of 0.02 s. One step gives -5 + 0.04 = -4.96,
    // and a second one still lies within the tolerance.
    EXPECT_NEAR(rb->Position().x, -5.0f + 2.0f * 0.02f * 1, 0.05f);
    EXPECT_NEAR(rb->Position().y, 3.0f, 1e-5f);
}

TEST_F(Bodies, DynamicBodyFallsAndWritesBackThroughItsParent) {
    Object* holder = engine().CreateObject("holder");
    holder->SetPosition({5, 0});
    Object* o = Circle("ball", {5, 10}, 0.3f, holder);
    o->Add<Rigidbody>();
    Advance(1.0);
    // Free fall for 50 steps of 0.02 s under 9.81 (semi-implicit Euler).
    float expectedDrop = 9.81f * 0.02f * 0.02f * 50 * 51 / 2;
    // With semi-implicit Euler the velocity grows before the move, so step n drops by n times 9.81
    // * 0.02 * 0.02. The steps 1 to 50 add up to 1275, a drop of about 5.003, which leaves the
    // ball near 4.997.
    EXPECT_NEAR(o->Position().y, 10.0f - expectedDrop, 0.01f);
    EXPECT_NEAR(o->Position().x, 5.0f, 1e-4f);
    // The world position must be turned back into the parent's space: 5 - 5 = 0. Writing it
    // straight into the local position would put the ball at x = 10 in the world.
    EXPECT_NEAR(o->LocalPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(o->Get<Rigidbody>()->Velocity().y, -9.81f, 0.01f);
}

// A force of 10 over 0.02 s changes the velocity by 0.2 only if the mass is 1. A mass taken from
// the shape's area would give a different number for each size, and a body without a shape has no
// area at all. Size 0 marks that last case.
TEST_F(Bodies, MassIsOneWhateverTheShapes) {
    struct Case {
        const char* name;
        bool box;
        float size;
    };
    for (Case c : {Case{"small circle", false, 0.1f}, Case{"large circle", false, 3.0f},
                   Case{"box", true, 2.0f}, Case{"no shape", false, 0.0f}}) {
        Object* o = engine().CreateObject(c.name);
        if (c.size > 0) {
            if (c.box)
                o->Add<BoxCollider>(Vec2{c.size, c.size});
            else
                o->Add<CircleCollider>(c.size);
        }
        Rigidbody* rb = Float(o);
        rb->AddForce({10, 0});  // applied over one 0.02 s step: dv = F dt / m
        engine().Frame(0.02);
        EXPECT_NEAR(rb->Velocity().x, 0.2f, 1e-4f) << c.name;
        EXPECT_EQ(rb->Mass(), 1.0f);
        // If the force were kept for a second step, the velocity would reach 0.4.
        engine().Frame(0.02);
        EXPECT_NEAR(rb->Velocity().x, 0.2f, 1e-4f) << c.name << ": a force lasts one step";
        engine().Destroy(o);
        engine().Frame(0.0);
    }
}

// The velocity, gravity scale and force are set while the scene is still being built and must
// survive until the first step. A force of 50 over 0.02 s at mass 1 gives 1.0 upwards; with
// gravity still on it would be about 0.8.
TEST_F(Bodies, SettingsMadeBeforeTheBodyExistsApplyWhenItAppears) {
    Object* o = nullptr;
    engine().RegisterScene("s", [&](Engine& e, Scene&) {
        o = e.CreateObject("ball");
        o->SetPosition({0, 0});
        o->Add<CircleCollider>(0.3f);
        auto* rb = o->Add<Rigidbody>();
        rb->SetGravityScale(0);
        rb->SetVelocity({3, 0});
        rb->AddForce({0, 50});
    });
    engine().LoadScene("s");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(Names(world->OverlapCircle({0, 0}, 0.1f)), (std::vector<std::string>{"ball"}))
        << "colliders added during a scene build exist after the build";
    engine().Frame(0.02);
    Rigidbody* rb = o->Get<Rigidbody>();
    EXPECT_NEAR(rb->Velocity().x, 3.0f, 1e-4f);
    EXPECT_NEAR(rb->Velocity().y, 1.0f, 1e-4f);
}

TEST_F(Bodies, InstantiatedTemplateBodyStartsAtTheInstancePosition) {
    engine().RegisterTemplate("bubble", [](Engine& e, Object* parent) {
        Object* o = e.CreateObject("bubble", parent);
        o->Add<CircleCollider>(0.3f);
        return o;
    });
    engine().Instantiate("bubble", {4, 4});
    // A radius of zero asks for the shapes that cover a point. The template sets no position, so
    // the empty answer at the origin shows that no body was left there before the instance was
    // placed.
    EXPECT_EQ(Names(world->OverlapCircle({4, 4}, 0.0f)), (std::vector<std::string>{"bubble"}));
    EXPECT_TRUE(world->OverlapCircle({0, 0}, 0.0f).empty());
}

// Deactivating the parent takes the child's body out at once, with no frame in between, and
// activating it brings the body back. Destroyed objects are checked after a frame has run.
TEST_F(Bodies, DeactivatedAndDestroyedObjectsLeaveTheWorld) {
    Object* parent = engine().CreateObject("parent");
    Circle("child", {0, 0}, 0.5f, parent);
    Object* other = Circle("other", {3, 0}, 0.5f);
    Float(other);
    EXPECT_EQ(world->BodyCount(), 2u);
    parent->SetActive(false);
    EXPECT_EQ(world->BodyCount(), 1u);
    EXPECT_TRUE(world->OverlapCircle({0, 0}, 0.1f).empty());
    parent->SetActive(true);
    EXPECT_EQ(world->OverlapCircle({0, 0}, 0.1f).size(), 1u);
    engine().Destroy(parent);
    engine().Destroy(other);
    Frames(1);
    EXPECT_EQ(world->BodyCount(), 0u);
    EXPECT_TRUE(world->OverlapCircle({0, 0}, 10.0f).empty());
}

TEST_F(Bodies, RemovingTheRigidbodyLeavesAStaticBodyThatFollowsTheObject) {
    Object* o = Circle("ball", {0, 5}, 0.3f);
    Rigidbody* rb = o->Add<Rigidbody>();
    Advance(0.2);
    float y = o->Position().y;
    EXPECT_LT(y, 5.0f);
    engine().Destroy(rb);
    Frames(1);
    Advance(0.2);
    // An exact comparison works because a static body is not moved by the simulation. It also
    // covers the frame run just after the Rigidbody was destroyed, since y was read before that.
    EXPECT_EQ(o->Position().y, y) << "no longer falls";
    o->SetPosition({7, 7});
    Frames(2);
    EXPECT_EQ(Names(world->OverlapCircle({7, 7}, 0.0f)), (std::vector<std::string>{"ball"}));
    // The collider still needs a body to hang on, so the count stays at one instead of dropping to
    // zero.
    EXPECT_EQ(world->BodyCount(), 1u);
}

TEST_F(Bodies, DynamicBodyMovedByHandContinuesFromThere) {
    Object* o = Circle("shot", {0, 0}, 0.3f);
    Rigidbody* rb = Float(o, {1, 0});
    Advance(0.5);
    o->SetPosition({10, 10});
    engine().Frame(0.02);
    // The roughly 0.5 units travelled before the move are forgotten: the next step starts at 10
    // and adds 1 * 0.02.
    EXPECT_NEAR(o->Position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(o->Position().y, 10.0f, 1e-4f);
    EXPECT_NEAR(rb->Velocity().x, 1.0f, 1e-5f) << "moving by hand keeps the velocity";
}

// The drawn position runs up to one step behind the simulated one. It blends the previous and the
// latest step by the time left over: with nothing left over it shows the previous step, and with
// 0.01 s of 0.02 s it shows the middle, here 0.01.
TEST_F(Bodies, InterpolatedPositionLiesBetweenTheLastTwoSteps) {
    Object* o = Circle("shot", {0, 0}, 0.3f);
    Rigidbody* rb = Float(o, {1, 0});
    engine().Frame(0.02);  // one step: x = 0.02
    EXPECT_NEAR(rb->InterpolatedPosition().x, 0.0f, 1e-5f);
    engine().Frame(0.01);  // half-way to the next step
    EXPECT_NEAR(rb->InterpolatedPosition().x, 0.01f, 1e-5f);
    engine().Frame(0.01);  // the next step: x = 0.04
    EXPECT_NEAR(rb->InterpolatedPosition().x, 0.02f, 1e-5f);
    EXPECT_NEAR(rb->Position().x, 0.04f, 1e-5f);
}

// The unfrozen run proves that the setup really tips the crate; without it the frozen run could
// pass with no contact at all. The crate's underside starts at 1.5 and the post's top is at 0.5,
// so it lands after about 0.45 s and has the rest of the second to turn.
TEST_F(Bodies, FrozenRotationIsNotTurnedByContacts) {
    for (bool frozen : {false, true}) {
        Object* o = Box("crate", {0.4f, 2.0f}, {1, 1});
        Rigidbody* rb = o->Add<Rigidbody>();
        rb->SetFreezeRotation(frozen);
        Object* post = Box("post", {0, 0}, {0.2f, 1});  // the crate lands off-centre on it and tips
        Advance(1.0);
        if (frozen)
            EXPECT_EQ(o->Rotation(), 0.0f);
        else
            EXPECT_GT(std::fabs(o->Rotation()), 5.0f);
        engine().Destroy(o);
        engine().Destroy(post);
        Frames(1);
    }
}

TEST_F(Bodies, BadSizesAreErrorsAndKeepTheOldShape) {
    Object* o = Circle("c", {0, 0}, 0.5f);
    o->Get<CircleCollider>()->SetRadius(-1.0f);
    EXPECT_TRUE(log().Contains("CircleCollider radius -1 on \"c\""));
    EXPECT_EQ(o->Get<CircleCollider>()->Radius(), 0.5f);
    auto* box = o->Add<BoxCollider>(Vec2{-1, 2});
    EXPECT_TRUE(log().Contains("BoxCollider size (-1, 2)"));
    // A box created with a bad size has no earlier one to keep, so it ends up as 1 by 1.
    EXPECT_EQ(box->Size(), Vec2(1, 1));
}

// The second harness is used without a physics world. Adding the collider must leave it out of any
// world and log an error, which the fixture's log also sees.
TEST_F(Bodies, ColliderWithoutAWorldIsAnError) {
    EngineHarness bare;
    Object* o = bare.engine().CreateObject("lonely");
    o->Add<CircleCollider>(0.5f);
    EXPECT_FALSE(o->Get<CircleCollider>()->InWorld());
    EXPECT_TRUE(log().Contains("Collider on \"lonely\" has no physics world"));
}

}  // namespace
}  // namespace eng::test
