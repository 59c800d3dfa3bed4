/*
 * Counts days since the first launch and reports them through AnalyticsMain. Awake restores or
 * stores the first date and decides whether this run is the first; Start relies on both. Keys in
 * the store keep a day from being reported again in a later run.
 */
#include "services/analytics/analytics_retention.h"

#include <string>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/datetime/timespan.h"
#include "engine/store/store.h"
#include "services/analytics/analytics_main.h"

void AnalyticsRetention::Awake() {
    if (!main) main = object().Get<AnalyticsMain>();
    eng::Store& store = engine().store();
    const eng::DateTime today = engine().clock().Now().Date().SpecifyKind(eng::DateTimeKind::Local);
    if (store.HasKey(kFirstStartDateKey)) {
        const std::string text = store.GetString(kFirstStartDateKey);
        if (auto date = eng::DateTime::ParseBinaryText(text)) {
            firstStartDate = date->Date();
            return;
        }
        // An unreadable date cannot count any day: start counting again from today. The player is not
        // new, so this is no first launch.
        eng::Log::Error("Analytics: the stored first-start date does not read as a date: {}", text);
        // Counting restarts at day 1, but the last reported day stays in the store, so numbers up
        // to it are not sent again.
        StoreFirstStartDate(today);
        return;
    }
    StoreFirstStartDate(today);
    startedFirstTime = true;
}

void AnalyticsRetention::StoreFirstStartDate(eng::DateTime date) {
    firstStartDate = date;
    engine().store().SetString(kFirstStartDateKey, std::to_string(date.ToBinary()));
    engine().store().Save();
}

int AnalyticsRetention::DayNumber(eng::DateTime first, eng::DateTime today) {
    // Times of day are dropped: a first launch late on the 10th and a run early on the 12th give
    // 13 - 10 = 3.
    return (today.Date() + eng::TimeSpan::FromDays(1) - first.Date()).Days();
}

void AnalyticsRetention::Start() {
    AnalyticsMain* m = main.Get();
    if (!m) return;
    eng::Store& store = engine().store();
    if (startedFirstTime) {
        if (!store.HasKey(kFirstTimeReportedKey)) {
            m->ReportDayRetention(kFirstLaunchDay);
            // Only the key's presence is tested, so the 0 still marks the launch as reported.
            store.SetInt(kFirstTimeReportedKey, 0);
            store.Save();
        }
        return;
    }
    const int day = DayNumber(firstStartDate, engine().clock().Now());
    // The default of -1 lets the first day number through. A second run on the same day, or one
    // after the clock was set back, is not greater and sends nothing.
    if (store.GetInt(kLastDayReportedKey, -1) < day) {
        store.SetInt(kLastDayReportedKey, day);
        store.Save();
        m->ReportDayRetention(day);
    }
}
