// The cross-promotion kit: notifications reach every active controller on the application's object and
// under it (and no other), a delayed one after its time, and TimerView's steps and completion.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "services/crosspromo/cp_kit.h"
#include "support/engine_fixture.h"

namespace CrossPromotion {
namespace {

// Records the notifications it hears, with the name of its object.
class Recorder : public Controller {
public:
    // Borrowed from the fixture, which sets it straight after adding the recorder; OnNotification
    // uses it without a null check.
    std::vector<std::string>* heard = nullptr;
    void OnNotification(const std::string& event, eng::Object*, const NotificationData& data) override {
        std::string line = object().Name();
        line += ':';
        line += event;
        // Only the first data item is recorded, and it must hold a std::string, or any_cast
        // throws.
        if (!data.empty()) {
            line += ':';
            line += std::any_cast<std::string>(data.front());
        }
        heard->push_back(line);
    }
};

// All recorders write to one list, so a test can check the order between controllers as well as
// what each one heard.
class KitTest : public eng::test::EngineTest {
protected:
    Recorder* Add(eng::Object* o) {
        auto* r = o->Add<Recorder>();
        r->heard = &heard;
        return r;
    }
    std::vector<std::string> heard;
};

TEST_F(KitTest, NotificationsReachTheActiveControllersOfTheApplicationsTreeOnly) {
    eng::Object* root = engine().CreateObject("App");
    auto* app = root->Add<BaseApplication>();
    Add(root);
    Add(engine().CreateObject("Child", root));
    eng::Object* hidden = engine().CreateObject("Hidden", root);
    Add(hidden);
    // Switched off only after its recorder is added, so its silence comes from being inactive, not
    // from having no controller.
    hidden->SetActive(false);
    Add(engine().CreateObject("Outside"));
    // An element elsewhere in the scene reaches the live application.
    auto* view = engine().CreateObject("Elsewhere")->Add<View>();
    EXPECT_EQ(view->app(), app);
    view->Notify("ping", nullptr, {std::string("data")});
    // Comparing the whole list also proves that Hidden and Outside heard nothing and that the root
    // hears before its child.
    EXPECT_EQ(heard, (std::vector<std::string>{"App:ping:data", "Child:ping:data"}));
}

TEST_F(KitTest, ADelayedNotificationArrivesAfterItsTimeAndAGoneApplicationTakesNone) {
    eng::Object* root = engine().CreateObject("App");
    auto* app = root->Add<BaseApplication>();
    Add(root);
    app->NotifyDelayed(1.0f, "later");
    // The two advances bracket the 1 s delay: nothing at 0.9 s, delivered by 1.1 s.
    Advance(0.9);
    EXPECT_TRUE(heard.empty());
    Advance(0.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"App:later"}));
    auto* view = engine().CreateObject("Elsewhere")->Add<View>();
    engine().Destroy(root);
    Frames(1);
    EXPECT_EQ(view->app(), nullptr);
    view->Notify("lost");
    // The one entry is still "App:later" from before the application was destroyed.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(KitTest, TimerViewStepsEveryDurationAndCompletesAfterItsCount) {
    eng::Object* root = engine().CreateObject("App");
    root->Add<BaseApplication>();
    Add(root);
    auto* timer = engine().CreateObject("Timer", root)->Add<TimerView>();
    timer->notification = "wheel";
    timer->duration = 0.5f;
    timer->count = 3;
    // Three steps of 0.5 s end at 1.5 s; the remaining 0.5 s would expose a fourth step.
    Advance(2.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"App:wheel@timer.step", "App:wheel@timer.step",
                                               "App:wheel@timer.step", "App:wheel@timer.complete"}));
    EXPECT_FALSE(timer->active);
    EXPECT_EQ(timer->step, 3);
    heard.clear();
    timer->Restart();
    // Long enough for the first step at 0.5 s but not the second at 1.0 s, so Stop comes in the
    // middle of a run.
    Advance(0.55);
    EXPECT_EQ(heard, (std::vector<std::string>{"App:wheel@timer.step"}));
    timer->Stop();
    Advance(2.0);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(KitTest, AnUnscaledTimerRunsWhileGameTimeIsStopped) {
    eng::Object* root = engine().CreateObject("App");
    root->Add<BaseApplication>();
    Add(root);
    auto* game = engine().CreateObject("Game", root)->Add<TimerView>();
    auto* real = engine().CreateObject("Real", root)->Add<TimerView>();
    game->duration = real->duration = 0.25f;
    real->scale = false;
    engine().clock().SetTimeScale(0);
    Frames(30);
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(heard.empty());
    // Neither timer has a notification name, so the event is the bare suffix.
    for (const std::string& h : heard) EXPECT_EQ(h, "App:@timer.step");
    // Both timers send the same text, so only their step counts tell which one ran.
    EXPECT_EQ(game->step, 0);
    EXPECT_GE(real->step, 1);
}

}  // namespace
}  // namespace CrossPromotion
