// Contact hooks: trigger and collision enter/stay/exit after the step, on both objects, filtered by layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace eng::test {
namespace {

using Contacts = PhysicsTest;

TEST_F(Contacts, MovingSensorEntersStaysAndExitsStaticColliders) {
    Object* shot = Circle("shot", {0, 0}, 0.3f);
    shot->Get<Collider>()->SetTrigger(true);
    Float(shot, {5, 0});
    auto shotLog = Probe(shot);
    Object* a = Circle("a", {2, 0}, 0.3f);
    auto aLog = Probe(a);
    Box("b", {4, 0}, {0.5f, 0.5f});
    Advance(1.2);  // x reaches 6: past both
    // Folded joins repeated hooks into one entry: a single TriggerStay stands for the dozen or so
    // counted below. What is left is the order enter, stay, exit for each collider.
    EXPECT_EQ(Folded(*shotLog),
              (std::vector<std::string>{"TriggerEnter a", "TriggerStay a", "TriggerExit a", "TriggerEnter b",
                                        "TriggerStay b", "TriggerExit b"}));
    EXPECT_EQ(Folded(*aLog),
              (std::vector<std::string>{"TriggerEnter shot", "TriggerStay shot", "TriggerExit shot"}));
    // Touching from x = 1.4 to 2.6 at 5 m/s is 0.24 s, about 12 steps of 0.02 s.
    auto stays = std::count_if(aLog->begin(), aLog->end(), [](auto& e) { return e.hook == "TriggerStay"; });
    // The enter and exit steps are not stays, and where the steps fall against the edges shifts
    // the count a little, hence a range around 12.
    EXPECT_GE(stays, 9);
    EXPECT_LE(stays, 13);
}

TEST_F(Contacts, SolidBodiesReportCollisionsWithNormalsFromTheOtherSide) {
    Object* ball = Circle("ball", {0, 1.0f}, 0.5f);
    ball->Add<Rigidbody>();
    auto ballLog = Probe(ball);
    Object* floor = Box("floor", {0, 0}, {4, 0.2f});
    auto floorLog = Probe(floor);
    // An ASSERT, because front() below needs at least one event.
    ASSERT_TRUE(RunUntil([&] { return !ballLog->empty(); }, 2.0));
    EXPECT_EQ(Hooks(*ballLog).front(), "CollisionEnter floor");
    EXPECT_NEAR(ballLog->front().normal.y, 1.0f, 1e-4f) << "from the floor up to the ball";
    // Both sides are expected to hear of the contact by the same moment; no further frame runs
    // between the two checks. The floor sees the same normal turned round.
    ASSERT_FALSE(floorLog->empty());
    EXPECT_EQ(Hooks(*floorLog).front(), "CollisionEnter ball");
    EXPECT_NEAR(floorLog->front().normal.y, -1.0f, 1e-4f);
    Advance(0.5);
    EXPECT_EQ(Folded(*ballLog), (std::vector<std::string>{"CollisionEnter floor", "CollisionStay floor"}))
        << "a resting body keeps reporting (it never falls asleep)";
    // The floor's top is at 0.1 and the ball's radius is 0.5, so its centre comes to rest at 0.6.
    EXPECT_NEAR(ball->Position().y, 0.6f, 0.02f) << "the ball rests on the floor";
}

TEST_F(Contacts, DisablingOrDestroyingAColliderReportsExitAfterTheNextStep) {
    Object* sensor = Circle("sensor", {0, 0}, 0.5f);
    sensor->Get<Collider>()->SetTrigger(true);
    Float(sensor);
    auto log = Probe(sensor);
    Object* a = Circle("a", {0.5f, 0}, 0.3f);
    auto aLog = Probe(a);
    Object* b = Circle("b", {-0.5f, 0}, 0.3f);
    Frames(3);
    // Drops the enter and stay hooks of the overlap at the start, so that what follows comes from
    // the changes alone.
    log->clear();
    aLog->clear();

    a->Get<Collider>()->SetEnabled(false);
    engine().Destroy(b);
    EXPECT_TRUE(log->empty()) << "nothing is called from inside the change";
    Frames(3);
    auto hooks = Hooks(*log);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "TriggerExit a"), 1);
    // The exit from a destroyed object is still reported, but its name can no longer be read, so
    // the log holds <gone>. The disabled collider's object still exists and keeps its name.
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "TriggerExit <gone>"), 1);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "TriggerStay a"), 0);
    EXPECT_EQ(Folded(*aLog), (std::vector<std::string>{"TriggerExit sensor"}))
        << "the object of a disabled collider "
           "still hears its exit";
}

// The shapes overlap before and after: the box's left edge goes from 0.4 to 0.3, and the sensor's
// rim from 0.5 to 0.45. Replacing a shape must therefore not show up as an exit followed by an
// enter.
TEST_F(Contacts, RebuildingATouchingShapeKeepsTheContactGoing) {
    Object* sensor = Circle("sensor", {0, 0}, 0.5f);
    sensor->Get<Collider>()->SetTrigger(true);
    Float(sensor);
    auto log = Probe(sensor);
    Object* box = Box("box", {0.6f, 0}, {0.4f, 0.4f});
    Frames(3);
    log->clear();
    box->Get<BoxCollider>()->SetSize({0.6f, 0.6f});
    sensor->Get<CircleCollider>()->SetRadius(0.45f);
    Frames(3);
    EXPECT_EQ(Folded(*log), (std::vector<std::string>{"TriggerStay box"}));
}

TEST_F(Contacts, LayerMatrixKeepsLayersApart) {
    int ball = engine().layers().Define("Ball");
    int border = engine().layers().Define("Border");
    world->SetLayerCollision(ball, border, false);
    // Set as (ball, border) and read the other way round: the matrix is symmetric.
    EXPECT_FALSE(world->LayersCollide(border, ball));
    EXPECT_TRUE(world->LayersCollide(ball, ball));
    Object* b = Circle("ball", {0, 1.0f}, 0.5f);
    b->SetLayer(ball);
    b->Add<Rigidbody>();
    auto ballLog = Probe(b);
    Box("floor", {0, 0}, {4, 0.2f})->SetLayer(border);
    Advance(0.6);
    EXPECT_TRUE(ballLog->empty());
    // Resting on the floor would leave the ball at 0.6; a free fall of 0.6 s takes it to about
    // -0.8.
    EXPECT_LT(b->Position().y, 0.0f) << "the ball fell through the floor";
    world->SetLayerCollision(40, 1, false);
    EXPECT_TRUE(log().Contains("SetLayerCollision(40, 1)"));
}

TEST_F(Contacts, LayerChangeRefiltersContactsAndQueries) {
    int ball = engine().layers().Define("Ball");
    int ghost = engine().layers().Define("Ghost");
    world->SetLayerCollision(ghost, 0, false);
    Object* b = Circle("ball", {0, 1.0f}, 0.5f);
    b->SetLayer(ball);
    b->Add<Rigidbody>();
    auto log = Probe(b);
    Box("floor", {0, 0}, {4, 0.2f});
    Advance(0.6);
    ASSERT_EQ(Folded(*log), (std::vector<std::string>{"CollisionEnter floor", "CollisionStay floor"}));
    float restY = b->Position().y;
    log->clear();

    b->SetLayer(ghost);
    // Queries use the new layer at once, before any step has run, while the exit hook for the lost
    // contact is checked after time has advanced.
    EXPECT_TRUE(world->OverlapCircle(b->Position(), 0.1f, engine().layers().Mask({"Ball"})).empty());
    EXPECT_EQ(world->OverlapCircle(b->Position(), 0.1f, engine().layers().Mask({"Ghost"})).size(), 1u);
    Advance(0.5);
    EXPECT_EQ(Folded(*log), (std::vector<std::string>{"CollisionExit floor"}));
    EXPECT_LT(b->Position().y, restY - 0.5f) << "on the ghost layer it falls through";
}

// A layer change is handed to the physics world at the next step; other changes made to the same body in
// the same frame (made dynamic or kinematic, its shape rebuilt, the layer changed back) must leave the
// contacts the final layers call for.
struct SameFrameCase {
    // Becomes part of the gtest test name, so it must be unique and made of letters and digits.
    const char* name;
    bool startsOnGhost;  // the box starts on the layer that ignores the pot
    bool startsDynamic;
    // Applied in this order with no frame in between; the words are the ones the test's loop
    // compares against.
    std::vector<std::string> changes;
    std::vector<std::string> expected;
};

// gtest finds this by argument lookup and prints the short name in its messages.
void PrintTo(const SameFrameCase& c, std::ostream* os) {
    *os << c.name;
}

class LayerChangeInOneFrame : public PhysicsTest, public ::testing::WithParamInterface<SameFrameCase> {};

TEST_P(LayerChangeInOneFrame, LeavesTheContactsOfTheFinalLayers) {
    const SameFrameCase& c = GetParam();
    const int ghost = engine().layers().Define("Ghost");
    world->SetLayerCollision(ghost, 0, false);
    // The pot is a trigger, so the box can sit inside it without being pushed out, and contacts
    // arrive as trigger hooks.
    Box("pot", {0, 0}, {2, 2})->Get<BoxCollider>()->SetTrigger(true);
    Object* box = Box("box", {0, 0.2f}, {0.5f, 0.5f});
    if (c.startsOnGhost) box->SetLayer(ghost);
    // Null while the box is static. A case that uses "kinematic" must start dynamic or have
    // "dynamic" earlier in its changes, since that branch dereferences the pointer.
    Rigidbody* body = c.startsDynamic ? Float(box) : nullptr;
    auto log = Probe(box);
    Frames(3);
    log->clear();

    for (const std::string& change : c.changes) {
        if (change == "ghost") box->SetLayer(ghost);
        if (change == "default") box->SetLayer(0);
        if (change == "dynamic") body = Float(box);
        if (change == "kinematic") body->SetKinematic(true);
        if (change == "grow") box->Get<BoxCollider>()->SetSize({0.6f, 0.6f});
    }
    // Four frames of 1/60 s hold at least three steps of 0.02 s, enough for an enter to be
    // followed by a stay.
    Frames(4);
    EXPECT_EQ(Folded(*log), c.expected);
}

// The expected hooks follow from the first and last layer, not from the path between them.
// LayerAndBack starts and ends on the ghost layer, so nothing is heard. OutAndBack starts and ends
// in play, so the contact goes on with stays and no exit and enter pair.
const SameFrameCase kSameFrameCases[] = {
    {"IntoPlay", true, true, {"default"}, {"TriggerEnter pot", "TriggerStay pot"}},
    {"LayerThenDynamic", true, false, {"default", "dynamic"}, {"TriggerEnter pot", "TriggerStay pot"}},
    {"DynamicThenLayer", true, false, {"dynamic", "default"}, {"TriggerEnter pot", "TriggerStay pot"}},
    {"LayerThenRebuilt",
     true,
     false,
     {"default", "dynamic", "grow"},
     {"TriggerEnter pot", "TriggerStay pot"}},
    {"LayerAndBack", true, false, {"default", "ghost", "dynamic"}, {}},
    {"OutOfPlay", false, true, {"ghost"}, {"TriggerExit pot"}},
    {"OutThenKinematic", false, true, {"ghost", "kinematic"}, {"TriggerExit pot"}},
    {"OutAndBack", false, true, {"ghost", "default"}, {"TriggerStay pot"}},
    {"OutThenRebuilt", false, true, {"ghost", "grow"}, {"TriggerExit pot"}},
};

INSTANTIATE_TEST_SUITE_P(Contacts, LayerChangeInOneFrame, ::testing::ValuesIn(kSameFrameCases),
                         [](const ::testing::TestParamInfo<SameFrameCase>& info) { return info.param.name; });

// The circles overlap deeply, 0.2 apart with radii of 0.5, but neither has a Rigidbody, and Box2D
// makes no contacts between two static bodies.
TEST_F(Contacts, TwoStaticCollidersNeverTouch) {
    auto log = Probe(Circle("a", {0, 0}, 0.5f));
    Circle("b", {0.2f, 0}, 0.5f);
    Frames(5);
    EXPECT_TRUE(log->empty());
}

}  // namespace
}  // namespace eng::test
