// Circle overlaps, ray casts and line casts: what they see, and the order they report it in.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace eng::test {
namespace {

using Overlap = PhysicsTest;

// Each test places colliders with the fixture's helpers, asks the world an overlap, ray or line
// query and checks what comes back. Overlaps list colliders in creation order while casts list
// them by distance, so the ordering tests create their objects out of distance order to tell the
// two apart. Bad arguments must give an empty result and a logged error.
TEST_F(Overlap, ReportsByCreationOrderNotByDistance) {
    Circle("far", {0.9f, 0}, 0.2f);
    Object* two = Circle("two", {0, 0}, 0.2f);
    two->Add<BoxCollider>(Vec2{0.1f, 0.1f});
    Circle("near", {0.1f, 0}, 0.2f);
    auto found = world->OverlapCircle({0, 0}, 1.0f);
    // The result has one entry per overlapping collider, not per object, so "two" is listed twice.
    // "far" stays first although it lies farthest from the centre.
    ASSERT_EQ(Names(found), (std::vector<std::string>{"far", "two", "two", "near"}));
    EXPECT_NE(dynamic_cast<CircleCollider*>(found[1].Get()), nullptr)
        << "the circle was added before the box";
    EXPECT_NE(dynamic_cast<BoxCollider*>(found[2].Get()), nullptr);
}

TEST_F(Overlap, RespectsLayerMaskDisabledCollidersAndSeesTriggers) {
    int ball = engine().layers().Define("Ball");
    int mesh = engine().layers().Define("Mesh");
    Circle("plain", {0, 0}, 0.3f)->SetLayer(ball);
    Circle("cell", {0.2f, 0}, 0.3f)->SetLayer(mesh);
    Object* trigger = Circle("trigger", {0, 0.2f}, 0.3f);
    trigger->SetLayer(ball);
    trigger->Get<CircleCollider>()->SetTrigger(true);
    Object* off = Circle("off", {0, -0.2f}, 0.3f);
    off->SetLayer(ball);
    off->Get<CircleCollider>()->SetEnabled(false);

    const Layers& layers = engine().layers();
    // All four circles reach into the query circle, so a name can be absent only because of the
    // mask or the disabled collider, not because of distance.
    EXPECT_EQ(Names(world->OverlapCircle({0, 0}, 0.5f, layers.Mask({"Ball"}))),
              (std::vector<std::string>{"plain", "trigger"}));
    EXPECT_EQ(Names(world->OverlapCircle({0, 0}, 0.5f, layers.Mask({"Mesh"}))),
              (std::vector<std::string>{"cell"}));
    EXPECT_EQ(Names(world->OverlapCircle({0, 0}, 0.5f)),
              (std::vector<std::string>{"plain", "cell", "trigger"}));

    off->Get<CircleCollider>()->SetEnabled(true);
    EXPECT_EQ(Names(world->OverlapCircle({0, 0}, 0.5f, layers.Mask({"Ball"}))),
              (std::vector<std::string>{"plain", "trigger", "off"}));
}

struct EdgeCase {
    const char* name;
    bool box;
    Vec2 position;
    float queryRadius;
    bool found;
};

// Two circles of radius 0.5 touch at a distance of 1.0, which counts, and miss at 1.001. The box
// is 1 by 1, so at x = 1.005 its edge is at 0.505, just out of reach. At (0.9, 0.9) its nearest
// corner is (0.4, 0.4), about 0.57 away, although the bounding boxes overlap.
TEST_F(Overlap, TouchingCountsAndBoxesHaveNoSkin) {
    const EdgeCase cases[] = {
        {"circles exactly touching", false, {1.0f, 0}, 0.5f, true},
        {"circles a hair apart", false, {1.001f, 0}, 0.5f, false},
        {"box edge exactly touching", true, {1.0f, 0}, 0.5f, true},
        {"box 5 mm away (inside Box2D's skin)", true, {1.005f, 0}, 0.5f, false},
        {"box corner out of reach", true, {0.9f, 0.9f}, 0.5f, false},
    };
    for (const EdgeCase& c : cases) {
        Object* o = c.box ? Box(c.name, c.position, {1.0f, 1.0f}) : Circle(c.name, c.position, 0.5f);
        EXPECT_EQ(world->OverlapCircle({0, 0}, c.queryRadius).size(), c.found ? 1u : 0u) << c.name;
        // The cases share one world, so this collider is switched off to keep it out of the next
        // case's count.
        o->Get<Collider>()->SetEnabled(false);
    }
}

TEST_F(Overlap, SizeOffsetAndScaleChangesApplyAtOnce) {
    Object* o = Circle("c", {0, 0}, 0.2f);
    auto* circle = o->Get<CircleCollider>();
    EXPECT_TRUE(world->OverlapCircle({1, 0}, 0.1f).empty());
    // The query's left edge is at x = 0.9, so a radius of 0.9 just touches it. No frame runs in
    // between, so the new radius must apply at once.
    circle->SetRadius(0.9f);
    EXPECT_EQ(world->OverlapCircle({1, 0}, 0.1f).size(), 1u);
    circle->SetRadius(0.2f);
    circle->SetOffset({3, 0});
    EXPECT_EQ(world->OverlapCircle({3, 0}, 0.1f).size(), 1u);
    o->SetLocalScale(2.0f);  // radius 0.4 at offset 6, applied by the next step
    Frames(2);
    // A radius of zero asks about a single point. 6.35 lies inside 6 ± 0.4 but would lie outside 6
    // ± 0.2, so both the offset and the radius must have been scaled.
    EXPECT_EQ(world->OverlapCircle({6.35f, 0}, 0.0f).size(), 1u);
    EXPECT_TRUE(world->OverlapCircle({3, 0}, 0.1f).empty());
}

TEST_F(Overlap, NegativeRadiusIsAnErrorAndFindsNothing) {
    Circle("c", {0, 0}, 0.5f);
    EXPECT_TRUE(world->OverlapCircle({0, 0}, -1.0f).empty());
    EXPECT_TRUE(log().Contains("OverlapCircle radius -1"));
}

using Casts = PhysicsTest;

TEST_F(Casts, RaycastAllSortsByDistanceAndRaycastTakesTheNearest) {
    Circle("third", {3, 0}, 0.5f);
    Circle("first", {1, 0}, 0.5f);
    Box("second", {2, 0}, {0.5f, 0.5f});
    Circle("aside", {2, 3}, 0.5f);
    // From x = -1 the near edges at 0.5, 1.75 and 2.5 give distances of 1.5, 2.75 and 3.5. "aside"
    // sits 3 units off the ray.
    auto hits = world->RaycastAll({-1, 0}, {1, 0}, 100.0f);
    ASSERT_EQ(hits.size(), 3u);
    const char* names[] = {"first", "second", "third"};
    const float distances[] = {1.5f, 2.75f, 3.5f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(hits[i].object->Name(), names[i]);
        EXPECT_NEAR(hits[i].distance, distances[i], 1e-4f);
        EXPECT_NEAR(hits[i].fraction, distances[i] / 100.0f, 1e-6f);
        EXPECT_NEAR(hits[i].normal.x, -1.0f, 1e-4f);
        EXPECT_NEAR(hits[i].point.x, -1.0f + distances[i], 1e-4f);
    }
    auto nearest = world->Raycast({-1, 0}, {5, 0}, 100.0f);  // the direction need not be unit length
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->object->Name(), "first");
    EXPECT_EQ(nearest->collider.Get(), hits[0].collider.Get());
    // A length of 3 ends at x = 2, past the box's edge at 1.75 but short of the last circle's edge
    // at 2.5.
    EXPECT_EQ(world->RaycastAll({-1, 0}, {1, 0}, 3.0f).size(), 2u) << "the cast stops at its distance";
}

TEST_F(Casts, MaskAndDisabledCollidersFilterHitsAndTriggersAreSeen) {
    int ball = engine().layers().Define("Ball");
    Object* wall = Circle("wall", {1, 0}, 0.5f);
    Object* ballObj = Circle("ball", {3, 0}, 0.5f);
    ballObj->SetLayer(ball);
    ballObj->Get<Collider>()->SetTrigger(true);
    // The wall is nearer but on another layer, so the cast must pass through it instead of
    // stopping there.
    auto hit = world->Raycast({-1, 0}, {1, 0}, 10.0f, engine().layers().Mask({"Ball"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "ball");
    wall->Get<Collider>()->SetEnabled(false);
    auto all = world->RaycastAll({-1, 0}, {1, 0}, 10.0f);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].object->Name(), "ball");
}

struct InsideCase {
    const char* name;
    bool box;
};

// The aim line starts inside the launch bubble and must meet it first; Box2D alone skips it.
TEST_F(Casts, LinecastFromInsideReportsThatColliderFirstAtDistanceZero) {
    for (InsideCase c : {InsideCase{"circle", false}, InsideCase{"box", true}}) {
        Object* start = c.box ? Box("start", {0, 0}, {1, 1}) : Circle("start", {0, 0}, 0.5f);
        Object* next = Circle("next", {3, 0}, 0.5f);
        auto hits = world->Linecast({0.1f, 0}, {5, 0});
        ASSERT_EQ(hits.size(), 2u) << c.name;
        EXPECT_EQ(hits[0].object->Name(), "start") << c.name;
        EXPECT_EQ(hits[0].distance, 0.0f);
        EXPECT_EQ(hits[0].fraction, 0.0f);
        EXPECT_EQ(hits[0].point, Vec2(0.1f, 0));
        // A cast that starts inside crosses no surface on its way in, so the normal points
        // straight back against its direction.
        EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-6f);
        EXPECT_EQ(hits[1].object->Name(), "next");
        // The near edge of "next" is at x = 2.5, and the cast starts at 0.1.
        EXPECT_NEAR(hits[1].distance, 2.4f, 1e-4f);
        auto first = world->Raycast({0.1f, 0}, {1, 0}, 10.0f);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->object->Name(), "start") << c.name;
        EXPECT_EQ(first->distance, 0.0f);
        // The box case builds its pair at the same places, so leftovers from the circle case would
        // raise the count above two.
        engine().Destroy(start);
        engine().Destroy(next);
        Frames(1);
    }
}

// A line without length has no direction, yet it is not an error as it is for Raycast: it acts as
// a point test. (0.2, 0.2) is about 0.28 from the centre, inside the radius of 0.5.
TEST_F(Casts, ZeroLengthLinecastStillReportsWhatContainsItsStart) {
    Circle("here", {0, 0}, 0.5f);
    auto hits = world->Linecast({0.2f, 0.2f}, {0.2f, 0.2f});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object->Name(), "here");
    EXPECT_TRUE(world->Linecast({2, 2}, {2, 2}).empty());
}

// The circle lies along the +x axis within reach, so the negative distance alone explains the
// empty RaycastAll result.
TEST_F(Casts, BadArgumentsAreErrorsAndHitNothing) {
    Circle("c", {1, 0}, 0.5f);
    EXPECT_FALSE(world->Raycast({0, 0}, {0, 0}, 10.0f));
    EXPECT_TRUE(log().Contains("Raycast needs a non-zero finite direction"));
    EXPECT_TRUE(world->RaycastAll({0, 0}, {1, 0}, -2.0f).empty());
    EXPECT_TRUE(log().Contains("RaycastAll distance -2 must be zero or more"));
}

}  // namespace
}  // namespace eng::test
