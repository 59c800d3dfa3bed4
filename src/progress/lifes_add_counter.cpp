/*
 * Runs the lives countdown on state shared through InitScript's statics (Lifes, RestLifeTimer,
 * DateOfExit); only the interval and the flags live here. Awake reads the interval, and Start
 * tries again if that failed. Once a life is missing, Update runs the resume check, and after it
 * succeeds each frame's delta goes through TimeCount. Pause and quit write the exit time which
 * that check reads; enabling or resuming clears startTimer_ so that it runs again.
 */
#include "progress/lifes_add_counter.h"

#include <optional>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/datetime/datetime.h"
#include "progress/init_script.h"
#include "progress/life_clock.h"

bool LIFESAddCounter::FindInterval() {
    InitScript* inventory = InitScript::Instance.Get();
    if (!inventory) return false;
    totalTimeForRestLife_ =
        RefillInterval(inventory->TotalTimeForRestLifeHours, inventory->TotalTimeForRestLifeMin,
                       inventory->TotalTimeForRestLifeSec);
    // Only the hours part picks the format: 0 hours and 90 minutes starts at 90:00, not 01:30:00.
    withHours_ = inventory->TotalTimeForRestLifeHours > 0;
    canRun_ = true;
    return true;
}

void LIFESAddCounter::Awake() {
    FindInterval();
}

void LIFESAddCounter::Start() {
    if (!canRun_ && !FindInterval())
        eng::Log::Error(
            "LIFESAddCounter on \"{}\" needs an InitScript in the scene; the lives countdown is off",
            object().Name());
}

void LIFESAddCounter::OnEnable() {
    startTimer_ = false;
}

std::string LIFESAddCounter::NowText() const {
    return engine().clock().Now().ToGeneralText();
}

bool LIFESAddCounter::CheckPassedTime() {
    static const std::string kMinText = eng::DateTime::MinValue().ToGeneralText();
    if (InitScript::DateOfExit.empty() || InitScript::DateOfExit == kMinText)
        InitScript::DateOfExit = NowText();
    const eng::DateTime now = engine().clock().Now();
    std::optional<eng::DateTime> exit = eng::DateTime::ParseGeneralText(InitScript::DateOfExit);
    if (!exit) {
        eng::Log::Error("Lives: the stored exit time \"{}\" cannot be read; the time away is not counted",
                        InitScript::DateOfExit);
        InitScript::DateOfExit = NowText();
        exit = now;
    }
    double elapsed = (now - *exit).TotalSeconds();
    // A clock set back since the exit must not wind the countdown up.
    if (elapsed < 0) elapsed = 0;
    // In 64 bits: the difference of two ints need not fit in one.
    const long long missing = static_cast<long long>(InitScript::CapOfLife) - InitScript::Lifes;
    // With an 1800 s interval and 2 lives missing the limit is 3600 s, so 4000 s away takes the
    // full refill below.
    if (elapsed <= static_cast<double>(totalTimeForRestLife_) * static_cast<double>(missing)) {
        TimeCount(static_cast<float>(elapsed));
        return true;
    }
    InitScript::RestoreLifes();
    // At zero, the next TimeCount begins with a full interval.
    InitScript::RestLifeTimer = 0;
    return false;
}

void LIFESAddCounter::TimeCount(float seconds) {
    if (InitScript::RestLifeTimer <= 0) ResetTimer();
    InitScript::RestLifeTimer -= seconds;
    // With lives full the timer runs on below 1 s and adds nothing; once it is at or below 0, the
    // next call starts it over.
    if (InitScript::RestLifeTimer <= 1 && InitScript::Lifes < InitScript::CapOfLife) {
        InitScript::AddLife(1);
        ResetTimer();
    }
}

void LIFESAddCounter::ResetTimer() {
    InitScript::RestLifeTimer = totalTimeForRestLife_;
}

void LIFESAddCounter::Update() {
    if (!canRun_) return;
    if (!startTimer_ && InitScript::Lifes < InitScript::CapOfLife && CheckPassedTime()) startTimer_ = true;
    if (startTimer_) TimeCount(engine().clock().DeltaTime());
    // The countdown above has already moved on; an inactive object only skips the label.
    if (!object().ActiveInHierarchy()) return;
    if (InitScript::Lifes < InitScript::CapOfLife)
        label.Write(object(), LifeClockText(InitScript::RestLifeTimer, withHours_));
    else
        label.Write(object(), kLivesFullText);
}

void LIFESAddCounter::OnApplicationPause(bool paused) {
    if (paused)
        InitScript::DateOfExit = NowText();
    else
        startTimer_ = false;
}

void LIFESAddCounter::OnApplicationQuit() {
    InitScript::DateOfExit = NowText();
}
