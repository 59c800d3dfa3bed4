// Scenes, kept objects, templates, weak handles and look-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace eng {
namespace {

struct Tally {
    int destroyed = 0;
    int awoken = 0;
};
// Global because Marker is created through Add without arguments and is given no way to reach the
// fixture. SetUp resets it before each test.
Tally gTally;

class Marker : public Component {
public:
    void Awake() override { ++gTally.awoken; }
    void OnDestroy() override { ++gTally.destroyed; }
};

class Scenes : public test::EngineTest {
protected:
    void SetUp() override {
        gTally = {};
        // The builder runs when the scene is loaded, and the objects it creates belong to that
        // scene, so they go when the scene is unloaded or replaced.
        engine().RegisterScene("map", [](Engine& e, Scene&) {
            e.CreateObject("MapRoot")->Add<Marker>();
            e.CreateObject("MapButton")->Add<Marker>();
        });
        engine().RegisterScene("Shop", [](Engine& e, Scene&) { e.CreateObject("ShopRoot")->Add<Marker>(); });
        // Notes the name and mode of each load, so that a test can check the order of loads as
        // well as their kind.
        engine().sceneLoaded.Add([this](Scene& s, LoadMode m) {
            loads.push_back(s.Name() + (m == LoadMode::Single ? ":single" : ":additive"));
        });
    }
    std::vector<std::string> loads;
};

TEST_F(Scenes, ReplaceAndAdditiveLoadsKeepTheKeptObject) {
    Object* kept = engine().CreateObject("SoundBase");
    kept->Add<Marker>();
    engine().KeepAcrossLoads(kept);
    // A weak handle can still be asked after its object is gone, when a plain pointer would
    // dangle.
    Ref<Object> keptRef(kept);

    ASSERT_TRUE(engine().LoadScene("map"));
    EXPECT_EQ(engine().ActiveScene()->Name(), "map");
    EXPECT_NE(engine().Find("MapRoot"), nullptr);
    Ref<Object> mapRoot(engine().Find("MapRoot"));

    auto op = engine().LoadSceneAsync("Shop", LoadMode::Additive);
    EXPECT_FALSE(op->done);
    EXPECT_EQ(engine().Find("ShopRoot"), nullptr) << "an asynchronous load completes on a later frame";
    Frames(1);
    EXPECT_TRUE(op->done);
    EXPECT_NE(engine().Find("ShopRoot"), nullptr);
    EXPECT_TRUE(mapRoot) << "an additive load keeps the scene below";
    EXPECT_EQ(engine().ActiveScene()->Name(), "map") << "the additive scene does not take over";

    auto unload = engine().UnloadSceneAsync("Shop");
    Frames(1);
    EXPECT_TRUE(unload->done);
    EXPECT_EQ(engine().Find("ShopRoot"), nullptr);
    EXPECT_TRUE(mapRoot);

    // Called outside a frame, so the replacement is complete on return and the handles can be
    // tested at once. A call made from within Update is put off instead.
    engine().LoadScene("Shop");  // replace
    EXPECT_FALSE(mapRoot);
    EXPECT_TRUE(keptRef) << "kept objects survive a replacing load";
    // Unloading sends no notification, so the three loads are the whole list.
    EXPECT_EQ(loads, (std::vector<std::string>{"map:single", "Shop:additive", "Shop:single"}));
}

TEST_F(Scenes, LoadInsideAFrameWaitsForTheEndOfTheFrame) {
    engine().LoadScene("map");
    class Loader : public Component {
    public:
        void Update() override {
            // The loader lives in the scene being replaced. Doing it at once would destroy the
            // component while its own Update is still running.
            engine().LoadScene("Shop");
            sawMapAfterCall = engine().Find("MapRoot") != nullptr;
        }
        bool sawMapAfterCall = false;
    };
    Loader* loader = engine().CreateObject("loader")->Add<Loader>();
    Ref<Loader> ref(loader);
    Frames(1);
    EXPECT_FALSE(ref) << "the loader lived in the replaced scene";
    EXPECT_NE(engine().Find("ShopRoot"), nullptr);
}

TEST_F(Scenes, NotificationComesAfterEnableBeforeStart) {
    struct Order {
        std::vector<std::string> seen;
    };
    // A local class cannot use the automatic variables of the function around it, but it can use
    // static ones. A static also outlives the test, so it is cleared before use.
    static Order order;
    order.seen.clear();
    class Starter : public Component {
    public:
        void OnEnable() override { order.seen.push_back("enable"); }
        void Start() override { order.seen.push_back("start"); }
    };
    engine().RegisterScene("game", [](Engine& e, Scene&) { e.CreateObject("x")->Add<Starter>(); });
    engine().sceneLoaded.Add([](Scene&, LoadMode) { order.seen.push_back("loaded"); });
    engine().LoadScene("game");
    // Start waits for a frame, while enabling and the notification happen during the load itself.
    // That leaves room for a listener to prepare things before Start.
    Frames(1);
    EXPECT_EQ(order.seen, (std::vector<std::string>{"enable", "loaded", "start"}));
}

TEST_F(Scenes, UnknownSceneAndTemplateAreLoggedAndIgnored) {
    // Failure shows in the result, false or null, and the missing name goes to the log, so a
    // caller has to check what it gets back.
    EXPECT_FALSE(engine().LoadScene("nowhere"));
    EXPECT_EQ(engine().Instantiate("Prefabs/Missing"), nullptr);
    EXPECT_TRUE(log().Contains("nowhere"));
    EXPECT_TRUE(log().Contains("Prefabs/Missing"));
}

TEST_F(Scenes, TemplatesBuildAtAPositionAndWakeAfterTheBuild) {
    struct Seen {
        Vec2 awakePos;
    };
    static Seen seen;
    class Pos : public Component {
    public:
        void Awake() override { seen.awakePos = object().Position(); }
    };
    engine().RegisterTemplate("ball_hd", [](Engine& e, Object* parent) {
        Object* o = e.CreateObject("ball", parent);
        // The component is added before the object has been placed. Waking it inside Add, as
        // outside a template, would show it the wrong position, so waking is held back until the
        // build and the placing are done.
        o->Add<Pos>();
        o->CreateChild("Image")->CreateChild("KliszaAnimowana");
        return o;
    });
    Object* parent = engine().CreateObject("-Ball");
    parent->SetPosition({1, 1});
    // The position is in world space: under a parent at (1, 1) the object ends up at (2, 3), not
    // at (3, 4).
    Object* b = engine().Instantiate("ball_hd", {2, 3}, 0, parent);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Parent(), parent);
    EXPECT_NEAR(b->Position().x, 2, 1e-6);
    EXPECT_NEAR(seen.awakePos.y, 3, 1e-6) << "Awake sees the final position";
    b->Find("Image")->SetActive(false);
    EXPECT_NE(b->Find("Image/KliszaAnimowana"), nullptr) << "paths reach inactive children";
    EXPECT_EQ(b->Find("Image/Nothing"), nullptr);
}

TEST_F(Scenes, WeakHandlesTestFalseAfterDestruction) {
    Object* o = engine().CreateObject("bubble");
    Marker* m = o->Add<Marker>();
    Object* child = o->CreateChild("child");
    Ref<Object> ro(o), rc(child);
    Ref<Marker> rm(m);
    engine().Destroy(o);
    engine().Destroy(o);  // twice is harmless
    // The object stays usable until a frame has run, so code that must know about a pending
    // destruction cannot rely on the handle alone.
    EXPECT_TRUE(ro) << "destruction is deferred to the end of the frame";
    Frames(1);
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rm);
    EXPECT_EQ(ro.Get(), nullptr);
    EXPECT_TRUE(ro.Expired());
    // The marker is told of its destruction once, although Destroy was called twice.
    EXPECT_EQ(gTally.destroyed, 1);
}

TEST_F(Scenes, DelayedDestroyAndTagsInCreationOrder) {
    Object* a = engine().CreateObject("a");
    Object* b = engine().CreateObject("b");
    Object* c = engine().CreateObject("c", a);
    // Tagging goes c, b, a, and a walk down the hierarchy would give a, c, b. Neither matches the
    // expected a, b, c, so the order must come from creation.
    for (Object* o : {c, b, a}) o->SetTag("Ball");
    auto tagged = engine().FindWithTag("Ball");
    ASSERT_EQ(tagged.size(), 3u);
    EXPECT_EQ(tagged[0], a);
    EXPECT_EQ(tagged[1], b);
    EXPECT_EQ(tagged[2], c);
    Ref<Object> rb(b);
    engine().Destroy(b, 0.5f);
    // 0.4 s is short of the delay of 0.5 s, and the next 0.2 s passes it.
    Advance(0.4);
    EXPECT_TRUE(rb);
    Advance(0.2);
    EXPECT_FALSE(rb);
    // Object b is gone by now and c is a child of a, so switching off a leaves no active object
    // with the tag.
    a->SetActive(false);
    EXPECT_TRUE(engine().FindWithTag("Ball").empty()) << "look-ups see active objects only";
}

// The tag index against a plain walk of every object: re-tagging old objects, tagging back to "Untagged",
// destroying in between and enough churn to squeeze the holes out of the object list.
TEST_F(Scenes, TagLookUpsFollowEveryRetagAndDestruction) {
    // Keeps a handle to every object made, the destroyed ones included, so later picks may come up
    // empty and have to be tested for null.
    std::vector<Ref<Object>> made;
    const char* tags[] = {"Ball", "Mesh", "Untagged", "Destroy"};
    // A fixed start makes the churn the same on each run, so a failure can be repeated. The
    // unsigned arithmetic wraps round by definition, and the lowest 8 bits are dropped because in
    // such a generator they repeat after short periods.
    uint32_t state = 7;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return state >> 8;
    };
    // The reference answer, found without the index. The vectors are compared element by element,
    // so FindWithTag must also return objects in the order of AllObjects.
    auto expected = [&](std::string_view tag) {
        std::vector<Object*> out;
        for (Object* o : engine().AllObjects())
            if (o->Tag() == tag && o->ActiveInHierarchy()) out.push_back(o);
        return out;
    };
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 30; ++i) {
            // About two objects in three get no parent. The empty test comes first and keeps the
            // modulo from dividing by zero. A pick that was destroyed gives null, and so makes an
            // object without a parent as well.
            Object* parent = made.empty() || next() % 3 ? nullptr : made[next() % made.size()].Get();
            Object* o = engine().CreateObject("o", parent);
            o->SetTag(tags[next() % 4]);
            made.emplace_back(o);
        }
        for (int i = 0; i < 25; ++i)
            if (Object* o = made[next() % made.size()].Get()) o->SetTag(tags[next() % 4]);
        for (int i = 0; i < 12; ++i)
            if (Object* o = made[next() % made.size()].Get()) engine().Destroy(o);
        // Destruction is deferred, so frames have to run before the two answers are compared.
        Advance(0.02);
        for (const char* tag : tags)
            ASSERT_EQ(engine().FindWithTag(tag), expected(tag)) << tag << " " << round;
    }
    EXPECT_TRUE(engine().FindWithTag("NoSuchTag").empty());
}

TEST_F(Scenes, TransformsComposeThroughParents) {
    Object* p = engine().CreateObject("p");
    p->SetPosition({1, 2});
    p->SetLocalRotation(90);
    p->SetLocalScale(2);
    Object* c = engine().CreateObject("c", p);
    c->SetLocalPosition({1, 0});
    // Scale, rotation and offset apply in that order: (1, 0) becomes (2, 0), then (0, 2), then (1,
    // 4).
    EXPECT_NEAR(c->Position().x, 1, 1e-5);
    EXPECT_NEAR(c->Position().y, 4, 1e-5);
    c->SetParent(nullptr, true);
    EXPECT_NEAR(c->Position().y, 4, 1e-5) << "re-parenting keeps the world position";
    // The child takes over the parent's scale of 2 as its own, so its size in the world does not
    // change when it leaves.
    EXPECT_NEAR(c->LocalScale().x, 2, 1e-5);
    c->SetParent(p, false);
    // Without keepWorld the local values stay: (1, 4) scaled by 2 and turned by 90 degrees from (1, 2).
    EXPECT_NEAR(c->Position().x, -7, 1e-4);
    // In numbers, (1, 4) becomes (2, 8), then (-8, 2), then (-7, 4).
    EXPECT_NEAR(c->Position().y, 4, 1e-4);
}

}  // namespace
}  // namespace eng
