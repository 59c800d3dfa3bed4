// The collider index against the physics world's own circle query, which it must answer alike without
// asking Box2D: rotated, scaled, offset and parented shapes, boxes and circles, disabled colliders, queries
// touching shapes exactly; and its record of what changed between builds.

#include <limits>
#include <random>
#include <string>

#include <fmt/format.h>

#include "engine/physics/collider_index.h"
#include "physics_fixture.h"

namespace eng::test {
namespace {

std::string Numbered(const char* prefix, int i) {
    return fmt::format("{}{}", prefix, i);
}

// Puts the same question to the index and to the physics world. Both answers are lists of
// positions in the `objects` vector, which is what makes them comparable: Take stores that
// position as the key, and WorldKeys looks it up for each hit.
class ColliderIndexTest : public PhysicsTest {
protected:
    // Takes every collider of `objects` into `index` on a unit grid.
    void Take(ColliderIndex& index, const std::vector<Object*>& objects,
              const ColliderIndex::Layout& layout = {{0, 0}, {1, 1}, 0.5f}) {
        // The same index is taken again and again in the change test, so earlier colliders must go
        // first. Build comes last, once the colliders have been added.
        index.Clear();
        // The index reads poses from the objects, while the world answers from its bodies. Without
        // this, an object moved since the last step would give two different answers.
        world->SyncTransforms();
        for (size_t i = 0; i < objects.size(); ++i) {
            const WorldPose pose = ColliderIndex::PoseOf(*objects[i]);
            for (Collider* c : objects[i]->GetAll<Collider>()) index.Add(*c, pose, static_cast<uint32_t>(i));
        }
        index.Build(layout);
    }
    // The keys the world's query gives: the index of each hit's object in `objects`.
    std::vector<uint32_t> WorldKeys(const std::vector<Object*>& objects, Vec2 center, float radius) {
        std::vector<uint32_t> keys;
        // An object with two colliders hit gives its key twice, and the keys stay in the world's
        // order. The tests compare whole vectors, so the index must match in order and in repeats.
        for (const Ref<Collider>& hit : world->OverlapCircle(center, radius)) {
            for (size_t i = 0; i < objects.size(); ++i)
                if (hit && &hit->object() == objects[i]) keys.push_back(static_cast<uint32_t>(i));
        }
        return keys;
    }
};

TEST_F(ColliderIndexTest, AnswersAsTheWorldQueryOnRandomScenes) {
    // A fixed seed repeats the same scenes on each run, so the scene and query numbers in a
    // failure message can be found again.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int scene = 0; scene < 60; ++scene) {
        std::vector<Object*> objects;
        Object* parent = engine().CreateObject("parent");
        parent->SetPosition({unit(rng) * 2 - 1, unit(rng) * 2 - 1});
        // Rotation comes in every third scene and uneven scale in every fourth, so both meet in
        // scenes 0, 12, 24, 36 and 48.
        parent->SetRotation(scene % 3 == 0 ? unit(rng) * 90 : 0);
        parent->SetLocalScale({scene % 4 == 0 ? 1.5f : 1.0f, 1.0f});
        for (int i = 0; i < 40; ++i) {
            Object* o = engine().CreateObject(Numbered("o", i), i % 2 ? parent : nullptr);
            o->SetPosition({unit(rng) * 8 - 4, unit(rng) * 8 - 4});
            if (unit(rng) < 0.3f) o->SetRotation(unit(rng) * 360);
            if (unit(rng) < 0.2f) o->SetLocalScale({0.5f + unit(rng), 0.5f + unit(rng)});
            // The two shapes are drawn independently, so an object can carry a box, a circle, both
            // or none. About a fifth of the circles are disabled and must be missing from both
            // answers.
            if (unit(rng) < 0.6f)
                o->Add<BoxCollider>(Vec2{0.2f + unit(rng), 0.2f + unit(rng)},
                                    Vec2{unit(rng) * 0.4f - 0.2f, 0});
            if (unit(rng) < 0.5f)
                o->Add<CircleCollider>(0.1f + unit(rng) * 0.5f)->SetEnabled(unit(rng) < 0.8f);
            objects.push_back(o);
        }
        ColliderIndex index;
        Take(index, objects);
        std::vector<uint32_t> keys;
        for (int q = 0; q < 80; ++q) {
            // Half the queries around a shape's centre, as the board asks them.
            const Vec2 center = q % 2 ? objects[static_cast<size_t>(q) % objects.size()]->Position()
                                      : Vec2{unit(rng) * 10 - 5, unit(rng) * 10 - 5};
            const float radius = unit(rng) * 1.5f;
            // The vector is reused between queries, so the call has to replace its contents rather
            // than append to them.
            index.OverlapCircle(center, radius, keys);
            ASSERT_EQ(keys, WorldKeys(objects, center, radius)) << "scene " << scene << " query " << q;
        }
        engine().Destroy(parent);
        // Odd objects are children of the parent and go with it; this loop destroys the remaining
        // roots.
        for (Object* o : objects)
            if (!o->Parent()) engine().Destroy(o);
        Frames(1);
    }
}

TEST_F(ColliderIndexTest, ATouchingShapeCountsAsTheWorldCountsIt) {
    Object* a = Box("a", {0, 0}, {1, 1});
    Object* b = Circle("b", {2, 0}, 0.5f);
    ColliderIndex index;
    Take(index, {a, b});
    std::vector<uint32_t> keys;
    // The circle reaches from 1.5 to 2.5, so the point lies exactly on its edge, and the box ends
    // at 0.5.
    EXPECT_EQ(index.OverlapCircle({1.5f, 0}, 0.0f, keys), 1u) << "a point on the circle's rim";
    EXPECT_EQ(index.OverlapCircle({1.0f, 2.0f}, 1.5f, keys), WorldKeys({a, b}, {1.0f, 2.0f}, 1.5f).size());
    EXPECT_EQ(index.OverlapCircle({0, 0}, -1.0f, keys), 0u) << "a negative radius finds nothing";
    // A coordinate this large does not fit an integer cell number, so it must be dealt with before
    // any such conversion. NaN fails every ordered comparison and has to end up as no hit too.
    EXPECT_EQ(index.OverlapCircle({1e30f, 0}, 1.0f, keys), 0u) << "far outside nothing is found";
    EXPECT_EQ(index.OverlapCircle({0, 0}, std::numeric_limits<float>::quiet_NaN(), keys), 0u);
}

TEST_F(ColliderIndexTest, AColliderOutOfTheWorldIsLeftOut) {
    Object* a = Box("a", {0, 0}, {1, 1});
    a->Get<BoxCollider>()->SetEnabled(false);
    ColliderIndex index;
    Take(index, {a});
    EXPECT_EQ(index.Size(), 0u);
    std::vector<uint32_t> keys;
    EXPECT_EQ(index.OverlapCircle({0, 0}, 1.0f, keys), 0u);
}

TEST_F(ColliderIndexTest, KnowsWhichAnswersAChangeLeftAlone) {
    std::vector<Object*> row;
    for (int i = 0; i < 12; ++i)
        row.push_back(Box(Numbered("b", i), {static_cast<float>(i), 0}, {0.6f, 0.6f}));
    ColliderIndex index;
    Take(index, row);
    const ColliderIndex::Stamp first = index.Current();
    // A second build from the same shapes must not count as a change, even though everything was
    // cleared and added again.
    Take(index, row);
    EXPECT_TRUE(index.AnswerUnchangedSince(first, {2, 0}, 0.5f)) << "nothing moved";

    row[10]->SetPosition({10.2f, 0});
    Take(index, row);
    EXPECT_TRUE(index.AnswerUnchangedSince(first, {2, 0}, 0.5f)) << "a move far away";
    EXPECT_FALSE(index.AnswerUnchangedSince(first, {10, 0}, 0.5f)) << "the moved box";
    // The query at 9 reaches to 9.5, while the moved box began at 9.7 and now begins at 9.9, so
    // the real answer is the same. The index may report a change that did not matter; what it must
    // not do is miss one.
    EXPECT_FALSE(index.AnswerUnchangedSince(first, {9, 0}, 0.5f)) << "next to the moved box";
    EXPECT_TRUE(index.AnswerUnchangedSince(index.Current(), {10, 0}, 0.5f)) << "the build just made";

    row[3]->Get<BoxCollider>()->SetSize({0.5f, 0.6f});
    Take(index, row);
    EXPECT_FALSE(index.AnswerUnchangedSince(first, {3, 0}, 0.5f)) << "a reshaped box";

    ColliderIndex other;
    Take(other, row);
    // A stamp means something only to the index that gave it, even when both hold the same shapes.
    EXPECT_FALSE(other.AnswerUnchangedSince(index.Current(), {0, 0}, 0.5f)) << "a stamp of another index";

    const ColliderIndex::Stamp beforeScroll = index.Current();
    // No box moves here, only the grid's origin shifts by 0.25, and that alone ends the validity
    // of older stamps.
    Take(index, row, {{0, 0.25f}, {1, 1}, 0.5f});
    EXPECT_FALSE(index.AnswerUnchangedSince(beforeScroll, {0, 0}, 0.5f)) << "the grid moved";

    const ColliderIndex::Stamp beforeWide = index.Current();
    // The box now spans -1.5 to 1.5, nowhere near the query at 6. The answer still counts as
    // changed because the largest shape grew. The layout is the same as in the build before, so
    // the size is the sole difference.
    row[0]->Get<BoxCollider>()->SetSize({3, 0.6f});
    Take(index, row, {{0, 0.25f}, {1, 1}, 0.5f});
    EXPECT_FALSE(index.AnswerUnchangedSince(beforeWide, {6, 0}, 0.5f)) << "the largest shape grew";
}

}  // namespace
}  // namespace eng::test
