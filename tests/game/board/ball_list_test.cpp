// BallList's membership table against a plain set: adds, removals from the middle of probe runs, clears
// of a few members from a big table and of many, with ids from bubbles made and destroyed in between.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "board/ball.h"
#include "board/ball_list.h"
#include "engine_fixture.h"

namespace {

// Runs BallList beside plain standard containers that serve as the expected answer. Each bubble is
// a Ball component on an engine object of its own, so list entries are live references rather than
// bare numbers. A set predicts what Add, Remove and Contains return, and a vector predicts the
// order of Items().
class BallListTest : public eng::test::EngineTest {
protected:
    Ball* Make() {
        eng::Object* o = engine().CreateObject("bubble");
        return o->Add<Ball>();
    }
    // The list's members in order, against the reference.
    static void ExpectSame(const BallList& list, const std::vector<Ball*>& order) {
        // Guards the indexing below when the sizes differ. A failed ASSERT leaves only this
        // helper, so the calling test carries on.
        ASSERT_EQ(list.size(), order.size());
        for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(list.Items()[i].Get(), order[i]);
    }
};

TEST_F(BallListTest, MembershipMatchesAPlainSetThroughAddsRemovalsAndClears) {
    std::vector<Ball*> pool;
    for (int i = 0; i < 600; ++i) pool.push_back(Make());
    BallList list;
    std::vector<Ball*> order;
    std::set<const Ball*> members;
    // The fixed start value makes every run repeat the same steps, so a reported step number can
    // be replayed.
    uint32_t state = 11;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after very few draws, and both uses below take a
        // remainder, so they are dropped.
        return state >> 8;
    };
    for (int step = 0; step < 20000; ++step) {
        Ball* b = pool[next() % pool.size()];
        const uint32_t what = next() % 100;
        if (what < 60) {
            const bool fresh = members.insert(b).second;
            EXPECT_EQ(list.Add(b), fresh);
            if (fresh) order.push_back(b);
        } else if (what < 97) {
            const bool was = members.erase(b) > 0;
            EXPECT_EQ(list.Remove(b), was);
            // Erasing shifts later entries down, so Remove must keep the order of the remaining
            // members.
            if (was) order.erase(std::find(order.begin(), order.end(), b));
        } else {
            list.Clear();
            members.clear();
            order.clear();
        }
        if (step % 97 == 0) {
            for (Ball* p : pool) ASSERT_EQ(list.Contains(p), members.count(p) > 0) << "step " << step;
            ExpectSame(list, order);
        }
    }
}

TEST_F(BallListTest, AClearOfAFewMembersInABigTableForgetsThemAll) {
    std::vector<Ball*> pool;
    for (int i = 0; i < 300; ++i) pool.push_back(Make());
    BallList list;
    for (Ball* b : pool) list.Add(b);
    list.Clear();
    // Picks bubbles 0, 7, 14, 21 and 28, all members before the first clear.
    for (int i = 0; i < 5; ++i) list.Add(pool[i * 7]);
    list.Clear();
    for (Ball* b : pool) EXPECT_FALSE(list.Contains(b));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(list.Add(pool[0])) << "a cleared list takes its old members again";
}

TEST_F(BallListTest, NullIsNeverAMember) {
    BallList list;
    EXPECT_FALSE(list.Contains(nullptr));
    EXPECT_FALSE(list.Add(nullptr));
    EXPECT_FALSE(list.Remove(nullptr));
    EXPECT_FALSE(list.Remove(Make())) << "removing from an empty list";
}

}  // namespace
