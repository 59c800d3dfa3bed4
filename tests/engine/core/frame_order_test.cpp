// The frame runs its phases in one documented order; a probe component records its hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace eng {
namespace {

// One list for component hooks, routine resumes and subsystem phases, so that their order relative
// to one another shows. The tests clear it before the stretch they check.
std::vector<std::string> gTrace;

class Probe : public Component {
public:
    void Awake() override { gTrace.push_back("Awake"); }
    void OnEnable() override { gTrace.push_back("OnEnable"); }
    void Start() override {
        gTrace.push_back("Start");
        // The routine runs to its first wait here, before the first physics step, so that step can
        // already resume it.
        StartRoutine(Waits());
    }
    void FixedUpdate() override { gTrace.push_back("FixedUpdate"); }
    void Update() override { gTrace.push_back("Update"); }
    void LateUpdate() override { gTrace.push_back("LateUpdate"); }
    void OnDisable() override { gTrace.push_back("OnDisable"); }
    void OnDestroy() override { gTrace.push_back("OnDestroy"); }

    // Records where in the frame each kind of wait resumes. A new wait is made while the previous
    // one is being resumed, so one turn of the loop spreads over frames: the physics step in one
    // frame, then the next frame and its end in the following one.
    Routine Waits() {
        for (;;) {
            co_await NextPhysicsStep();
            gTrace.push_back("AfterPhysicsStep");
            co_await NextFrame();
            gTrace.push_back("NextFrame");
            co_await EndOfFrame();
            gTrace.push_back("EndOfFrame");
        }
    }
};

class StepProbe : public Subsystem {
public:
    // std::to_string writes six decimals, so a step of 0.02 is traced as "PhysicsStep 0.020000",
    // the text the expected lists hold.
    void FixedStep(Engine&, float dt) override { gTrace.push_back("PhysicsStep " + std::to_string(dt)); }
    void Render(Engine&) override { gTrace.push_back("Render"); }
};

using FrameOrder = test::EngineTest;

TEST_F(FrameOrder, HooksRunInDocumentedOrderWithTwoPhysicsSteps) {
    gTrace.clear();
    engine().AddSubsystem<StepProbe>();
    Object* o = engine().CreateObject("probe");
    o->Add<Probe>();
    // Awake and OnEnable run inside Add, before any frame. Start is held back until the first
    // frame.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"Awake", "OnEnable"}));

    gTrace.clear();
    engine().Frame(0.04);  // two fixed steps of 0.02 s
    std::vector<std::string> first = {"Start",
                                      "FixedUpdate",
                                      "PhysicsStep 0.020000",
                                      "AfterPhysicsStep",
                                      "FixedUpdate",
                                      "PhysicsStep 0.020000",
                                      "Update",
                                      "LateUpdate",
                                      "Render"};
    EXPECT_EQ(gTrace, first) << "a wait made in this frame's physics pass resumes in a later frame";

    gTrace.clear();
    engine().Frame(0.04);
    // The routine is waiting for the next frame while both steps run, so neither is followed by
    // AfterPhysicsStep. It resumes right after Update, and the end-of-frame wait it makes there is
    // met in this same frame, unlike a next-frame wait made during physics.
    std::vector<std::string> second = {"FixedUpdate", "PhysicsStep 0.020000",
                                       "FixedUpdate", "PhysicsStep 0.020000",
                                       "Update",      "NextFrame",
                                       "LateUpdate",  "Render",
                                       "EndOfFrame"};
    EXPECT_EQ(gTrace, second);

    gTrace.clear();
    // 0.02 s holds a single step. The routine asked for it at the end of the frame before, so it
    // resumes straight after it.
    engine().Frame(0.02);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"FixedUpdate", "PhysicsStep 0.020000", "AfterPhysicsStep",
                                                "Update", "LateUpdate", "Render"}));

    gTrace.clear();
    engine().Destroy(o);
    EXPECT_TRUE(gTrace.empty()) << "destruction waits for the end of the frame";
    engine().Frame(0.0);
    // The size is asserted first because it is unsigned: with fewer than two entries, size() - 2
    // would wrap round to a huge index.
    ASSERT_GE(gTrace.size(), 2u);
    EXPECT_EQ(gTrace[gTrace.size() - 2], "OnDisable");
    EXPECT_EQ(gTrace.back(), "OnDestroy");
}

TEST_F(FrameOrder, GameTimeIsCappedAndScaled) {
    engine().Frame(5.0);  // a long stall counts as at most a third of a second of game time
    EXPECT_NEAR(engine().clock().Time(), 1.0 / 3.0, 1e-9);
    EXPECT_NEAR(engine().clock().RealTime(), 5.0, 1e-9);
    engine().clock().SetTimeScale(0.5f);
    // At half speed 0.1 s of real time adds 0.05 s of game time.
    engine().Frame(0.1);
    EXPECT_NEAR(engine().clock().Time(), 1.0 / 3.0 + 0.05, 1e-6);
    // Game time is 1/3 + 0.05 = 0.3833 s, which holds 19 whole steps of 0.02 s, so physics stands
    // at 0.38 s. The remaining 0.0033 s is too short for another step.
    EXPECT_NEAR(engine().clock().FixedTime(), 0.38, 1e-6) << "physics catches up in 0.02 s steps";
}

class Spawner : public Component {
public:
    int updates = 0;
    void Update() override {
        // Spawns on the first update alone. Without the count, the second frame would add another
        // probe, and its Awake and OnEnable would mix into the trace.
        if (++updates == 1) object().CreateChild("late")->Add<Probe>();
    }
};

TEST_F(FrameOrder, ComponentAddedDuringUpdateStartsNextFrame) {
    gTrace.clear();
    engine().CreateObject("spawner")->Add<Spawner>();
    Frames(1);
    // The probe was woken and enabled inside Add, in the middle of the update phase. It gets
    // neither Update nor LateUpdate in that frame, since Start has not run yet.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"Awake", "OnEnable"}));
    gTrace.clear();
    Frames(1);
    ASSERT_FALSE(gTrace.empty());
    EXPECT_EQ(gTrace.front(), "Start");
}

}  // namespace
}  // namespace eng
