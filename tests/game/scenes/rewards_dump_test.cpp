// The dump's "rewards" object: every reward feature adds its own fields through a part of its own.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/store/store.h"
#include "scenes/rewards_dump.h"
#include "scenes/session_dump.h"
#include "support/engine_fixture.h"

namespace {

int calls = 0;

void First(eng::Engine&, nlohmann::json& rewards) {
    ++calls;
    rewards["first"] = {{"ready", true}};
}

void Second(eng::Engine& engine, nlohmann::json& rewards) {
    rewards["second"] = engine.store().GetInt("RewardsDumpTestValue");
    // A later part sees what the earlier ones wrote.
    rewards["sawFirst"] = rewards.contains("first");
}

TEST(RewardsDump, EachPartWritesItsOwnFieldsOnceInTheOrderAdded) {
    eng::test::EngineHarness h;
    h.engine().store().SetInt("RewardsDumpTestValue", 7);
    pomelia::rewards_dump::AddPart(First);
    pomelia::rewards_dump::AddPart(Second);
    pomelia::rewards_dump::AddPart(First);  // a second registration is no second part
    pomelia::rewards_dump::AddPart(nullptr);
    calls = 0;
    nlohmann::json rewards = pomelia::DumpSession(h.engine(), 0)["rewards"];
    ASSERT_TRUE(rewards.is_object());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rewards["first"]["ready"], true);
    EXPECT_EQ(rewards["second"], 7);
    EXPECT_EQ(rewards["sawFirst"], true);
}

}  // namespace
