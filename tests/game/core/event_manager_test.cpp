// The named-event bus: order of listeners, detaching by identity, and names nobody listens to.

#include "core/event_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The shared log the listeners below append to, so comparing one vector checks both which
// listeners ran and in what order. The function-local static is built on first use and lives until
// the program ends, so SetUp has to empty it between tests.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Each method writes a differently tagged line, so the log shows which instance and which member
// function was reached. For the name "a" and argument 1, OnEvent gives "a:1", OnOther "a/other:1"
// and OnConst "a/const:1".
struct Recorder {
    std::string name;
    void OnEvent(int arg) { Calls().push_back(name + ":" + std::to_string(arg)); }
    void OnOther(int arg) { Calls().push_back(name + "/other:" + std::to_string(arg)); }
    void OnConst(int arg) const { Calls().push_back(name + "/const:" + std::to_string(arg)); }
};

void FreeListener(int arg) {
    Calls().push_back("free:" + std::to_string(arg));
}

// Each test uses its own event names: the table lives for the whole run.
class EventManagerTest : public ::testing::Test {
protected:
    // Empties the log only. Event entries left by an earlier test stay in the table, so a reused
    // event name could bring that test's listeners back into this one.
    void SetUp() override { Calls().clear(); }
    // Puts the running test's name in front, so tests of this fixture cannot share an entry. It
    // must be called while a test runs, because GoogleTest has no current test info at other
    // times.
    std::string Name(const char* suffix) const {
        return std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + suffix;
    }
};

TEST_F(EventManagerTest, EventNamesAreFixed) {
    EXPECT_EQ(EventManager::EVENT_CompleteLevel, "EventCompleteLevel");
    EXPECT_EQ(EventManager::EVENT_GetScores, "EventGetScores");
    EXPECT_EQ(EventManager::EVENT_GemsWin, "EventGemsWin");
    EXPECT_EQ(EventManager::EVENT_TimeTick, "EventTimeTick");
}

TEST_F(EventManagerTest, ListenersAreCalledInAttachmentOrder) {
    const std::string event = Name("");
    Recorder a{"a"}, b{"b"};
    // b goes in before a, so the expected log differs from both declaration order and name order
    // and only attachment order can produce it.
    EventManager::StartListening(event, &b, &Recorder::OnEvent);
    EventManager::StartListening(event, FreeListener);
    EventManager::StartListening(event, &a, &Recorder::OnEvent);
    // The same target with another method is a listener of its own, which brings the count to 4
    // for two objects and one function.
    EventManager::StartListening(event, &a, &Recorder::OnConst);
    EventManager::TriggerEvent(event, 11);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"b:11", "free:11", "a:11", "a/const:11"}));
    EXPECT_EQ(EventManager::ListenerCount(event), 4u);
}

TEST_F(EventManagerTest, StopListeningRemovesOnlyTheSameTargetAndMethod) {
    const std::string event = Name("");
    Recorder a{"a"}, b{"b"};
    EventManager::StartListening(event, &a, &Recorder::OnEvent);
    EventManager::StartListening(event, &a, &Recorder::OnOther);
    EventManager::StartListening(event, &b, &Recorder::OnEvent);
    EventManager::StartListening(event, FreeListener);

    // The remaining listeners each miss the match in a different way: OnOther shares only the
    // target, b shares only the method, and the free function shares neither.
    EventManager::StopListening(event, &a, &Recorder::OnEvent);
    EventManager::TriggerEvent(event, 1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a/other:1", "b:1", "free:1"}));

    Calls().clear();
    EventManager::StopListening(event, FreeListener);
    EventManager::StopListening(event, &a, &Recorder::OnEvent);  // no longer attached: nothing happens
    EventManager::TriggerEvent(event, 2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a/other:2", "b:2"}));
}

TEST_F(EventManagerTest, ListenerAttachedTwiceNeedsTwoStops) {
    const std::string event = Name("");
    Recorder a{"a"};
    EventManager::StartListening(event, &a, &Recorder::OnEvent);
    EventManager::StartListening(event, &a, &Recorder::OnEvent);
    // One stop takes away one of the two equal attachments. An empty log below would mean that
    // both had gone, and two lines that neither had.
    EventManager::StopListening(event, &a, &Recorder::OnEvent);
    EventManager::TriggerEvent(event, 3);
    EXPECT_EQ(Calls(), std::vector<std::string>{"a:3"});
}

TEST_F(EventManagerTest, UnknownNamesDoNothingAndCreateNoEntry) {
    const std::string event = Name("");
    EventManager::TriggerEvent(event, 5);
    // Raising a name must look it up without inserting it. The same check is repeated after both
    // forms of StopListening.
    EXPECT_FALSE(EventManager::HasEntry(event));
    Recorder a{"a"};
    EventManager::StopListening(event, &a, &Recorder::OnEvent);
    EventManager::StopListening(event, FreeListener);
    EXPECT_FALSE(EventManager::HasEntry(event));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(EventManagerTest, EntriesStayWhenEmptied) {
    const std::string event = Name("");
    EventManager::StartListening(event, FreeListener);
    EventManager::StopListening(event, FreeListener);
    // An emptied entry differs from an unknown name: HasEntry stays true while the count is 0, and
    // raising it calls nobody.
    EXPECT_TRUE(EventManager::HasEntry(event));
    EXPECT_EQ(EventManager::ListenerCount(event), 0u);
    EventManager::TriggerEvent(event, 1);
    EXPECT_TRUE(Calls().empty());
}

// A listener that detaches another listener, and attaches a new one, while the event is being raised.
struct Meddler {
    std::string event;
    // Both recorders are borrowed, so they have to outlive any raise that reaches this object.
    Recorder* victim;
    Recorder* newcomer;
    void OnEvent(int) {
        Calls().push_back("meddler");
        EventManager::StopListening(event, victim, &Recorder::OnEvent);
        EventManager::StartListening(event, newcomer, &Recorder::OnEvent);
    }
};

TEST_F(EventManagerTest, ChangesDuringTriggerTakeEffectSafely) {
    const std::string event = Name("");
    Recorder victim{"victim"}, newcomer{"newcomer"};
    Meddler meddler{event, &victim, &newcomer};
    // The meddler must be attached ahead of the victim. In the opposite order the victim would
    // already have logged "victim:1" before being detached.
    EventManager::StartListening(event, &meddler, &Meddler::OnEvent);
    EventManager::StartListening(event, &victim, &Recorder::OnEvent);
    EventManager::TriggerEvent(event, 1);
    // The detached listener is not called any more; the new one waits for the next raise.
    EXPECT_EQ(Calls(), std::vector<std::string>{"meddler"});
    // Without this the second raise would run the meddler again, logging "meddler" and attaching
    // the newcomer a second time.
    EventManager::StopListening(event, &meddler, &Meddler::OnEvent);
    Calls().clear();
    EventManager::TriggerEvent(event, 2);
    EXPECT_EQ(Calls(), std::vector<std::string>{"newcomer:2"});
}

// An engine object that is destroyed without detaching is skipped and dropped.
struct TrackedRecorder : eng::Tracked {
    void OnEvent(int arg) { Calls().push_back("tracked:" + std::to_string(arg)); }
};

TEST_F(EventManagerTest, DestroyedEngineObjectsAreSkipped) {
    const std::string event = Name("");
    // Held by pointer so that the test can choose the moment of destruction, between the two
    // raises.
    auto tracked = std::make_unique<TrackedRecorder>();
    EventManager::StartListening(event, tracked.get(), &TrackedRecorder::OnEvent);
    EventManager::StartListening(event, FreeListener);
    EventManager::TriggerEvent(event, 1);
    tracked.reset();
    EventManager::TriggerEvent(event, 2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"tracked:1", "free:1", "free:2"}));
    // The count falls from 2 to 1 although StopListening was never called.
    EXPECT_EQ(EventManager::ListenerCount(event), 1u);
}

}  // namespace
