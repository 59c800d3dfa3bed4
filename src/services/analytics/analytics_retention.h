#pragma once
// AnalyticsRetention: day retention counted from the first launch, on the local calendar. At creation
// it restores the first-launch date ("a_firstStartDate") or, on the very first launch, stores today's;
// at start it reports day -1 once for the first launch, and on later launches the day number (the first
// launch day counts as 1) when it is greater than the last one reported ("a_LastDayReported").

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/datetime/datetime.h"

class AnalyticsMain;

class AnalyticsRetention : public eng::Component {
public:
    static constexpr const char* kFirstStartDateKey = "a_firstStartDate";
    static constexpr const char* kFirstTimeReportedKey = "a_firstTimeReported";
    static constexpr const char* kLastDayReportedKey = "a_LastDayReported";
    // The day a first launch is reported as.
    static constexpr int kFirstLaunchDay = -1;

    // The AnalyticsMain on the same object (looked up at wake-up when empty).
    eng::Ref<AnalyticsMain> main;
    // Local midnight of the first launch day.
    eng::DateTime firstStartDate;
    // This run is the first launch.
    bool startedFirstTime = false;

    void Awake() override;
    void Start() override;

    // Whole days from the first launch day to `today`, the first launch day counting as 1.
    static int DayNumber(eng::DateTime firstStartDate, eng::DateTime today);

private:
    void StoreFirstStartDate(eng::DateTime date);
};
