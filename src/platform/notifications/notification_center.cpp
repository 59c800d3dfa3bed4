/*
 * Keeps the pending notifications in `pending_` and mirrors them as a JSON array in the key-value
 * store. The constructor loads the array, `Schedule` appends an entry, and `DeliverDue`, which has
 * to be called regularly, takes out the due ones and offers each to the presenters in turn.
 * Changes are written and saved at once, so the stored list follows the one in memory.
 */
#include "platform/notifications/notification_center.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace plat {
namespace {

using Json = nlohmann::json;

// At most this many notifications are kept; the oldest scheduled beyond it are dropped.
constexpr size_t kMaxPending = 64;

std::string Cut(std::string s) {
    if (s.size() > kMaxNotificationText) s.resize(kMaxNotificationText);
    return s;
}

bool ReadColour(const Json& j, eng::Color& out) {
    if (!j.is_array() || j.size() != 4) return false;
    float v[4];
    for (int i = 0; i < 4; ++i) {
        if (!j[i].is_number()) return false;
        double d = j[i].get<double>();
        if (!std::isfinite(d) || d < 0 || d > 1) return false;
        v[i] = static_cast<float>(d);
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool ReadEntry(const Json& j, Notification& n) {
    if (!j.is_object()) return false;
    auto due = j.find("due");
    auto title = j.find("title");
    auto message = j.find("message");
    auto icon = j.find("icon");
    auto colour = j.find("color");
    // Types are checked before any `get`, which throws on a value of another type.
    if (due == j.end() || !due->is_string() || title == j.end() || !title->is_string() ||
        message == j.end() || !message->is_string() || icon == j.end() || !icon->is_number_integer() ||
        colour == j.end())
        return false;
    auto when = eng::DateTime::ParseBinaryText(due->get<std::string>());
    int iconValue = icon->get<int>();
    if (!when || iconValue < 0 || iconValue > static_cast<int>(NotificationIcon::Star)) return false;
    if (!ReadColour(*colour, n.iconColor)) return false;
    n.dueUtc = *when;
    n.title = Cut(title->get<std::string>());
    n.message = Cut(message->get<std::string>());
    n.icon = static_cast<NotificationIcon>(iconValue);
    return true;
}

}  // namespace

NotificationCenter::NotificationCenter(eng::Store& store, std::function<eng::DateTime()> utcNow)
    : store_(store), utcNow_(std::move(utcNow)) {
    Load();
}

void NotificationCenter::Load() {
    pending_.clear();
    if (!store_.HasKey(kNotificationsKey)) return;
    std::string text = store_.GetString(kNotificationsKey);
    // With `false`, a syntax error yields a discarded value instead of an exception.
    Json doc = Json::parse(text, nullptr, false);
    bool good = !doc.is_discarded() && doc.is_array() && doc.size() <= kMaxPending;
    if (good) {
        for (const auto& e : doc) {
            Notification n;
            // One bad entry condemns the whole list; the entries already read are cleared below.
            if (!ReadEntry(e, n)) {
                good = false;
                break;
            }
            pending_.push_back(std::move(n));
        }
    }
    if (!good) {
        eng::Log::Error("Notifications: the stored schedule is damaged; it is kept as {}.corrupt",
                        kNotificationsKey);
        pending_.clear();
        // Keeps the raw text rather than a re-encoded copy; one `Save` covers both this and the
        // removal of the key.
        store_.SetString(std::string(kNotificationsKey) + ".corrupt", text);
        store_.DeleteKey(kNotificationsKey);
        store_.Save();
    }
}

void NotificationCenter::Store() {
    Json doc = Json::array();
    for (const auto& n : pending_)
        doc.push_back({{"due", std::to_string(n.dueUtc.ToBinary())},
                       {"title", n.title},
                       {"message", n.message},
                       {"color", {n.iconColor.r, n.iconColor.g, n.iconColor.b, n.iconColor.a}},
                       {"icon", static_cast<int>(n.icon)}});
    // A text cut at 512 bytes may end inside a UTF-8 character; the `replace` handler writes
    // U+FFFD there, where the default handler would throw.
    store_.SetString(kNotificationsKey, doc.dump(-1, ' ', false, Json::error_handler_t::replace));
    store_.Save();
}

bool NotificationCenter::Schedule(double seconds, std::string title, std::string message,
                                  eng::Color iconColor, NotificationIcon icon) {
    if (!std::isfinite(seconds) || seconds < 0 || seconds > kMaxNotificationDelaySeconds) {
        eng::Log::Error("Notifications: a delay of {} s is out of range", seconds);
        return false;
    }
    if (title.empty() && message.empty()) {
        eng::Log::Error("Notifications: a notification needs a title or a message");
        return false;
    }
    Notification n;
    // A second is 1e7 ticks, so 1.5 s becomes 15,000,000. The longest delay, 31,622,400 s, gives
    // about 3.2e14, well within int64_t.
    n.dueUtc = utcNow_().AddTicks(static_cast<int64_t>(std::llround(seconds * 1e7)));
    n.title = Cut(std::move(title));
    n.message = Cut(std::move(message));
    n.iconColor = iconColor;
    n.icon = icon;
    // The front is the oldest scheduled, as new entries go to the back and `DeliverDue` keeps the
    // order of those that remain.
    if (pending_.size() >= kMaxPending) pending_.erase(pending_.begin());
    pending_.push_back(std::move(n));
    Store();
    return true;
}

void NotificationCenter::CancelAll() {
    // The key can exist with nothing pending, since `DeliverDue` stores an empty array after
    // taking the last entry.
    if (pending_.empty() && !store_.HasKey(kNotificationsKey)) return;
    pending_.clear();
    store_.DeleteKey(kNotificationsKey);
    store_.Save();
}

int NotificationCenter::DeliverDue() {
    eng::DateTime now = utcNow_();
    // Moves future entries to the front and due ones to the back, each group in scheduling order.
    // With now at 10 and due times 5, 12 and 3, the 12 stays while 5 and 3 are taken; a time equal
    // to now counts as due.
    std::vector<Notification> due;
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [&](const Notification& n) { return n.dueUtc.Ticks() > now.Ticks(); });
    // With nothing due the store is not written, which keeps frequent calls cheap.
    if (split == pending_.end()) return 0;
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    pending_.erase(split, pending_.end());
    Store();  // removed before showing, so a crash while showing never shows it twice
    // Puts the 3 before the 5 in the example above; entries with equal times keep their scheduling
    // order.
    std::stable_sort(due.begin(), due.end(), [](const Notification& a, const Notification& b) {
        return a.dueUtc.Ticks() < b.dueUtc.Ticks();
    });
    int shown = 0;
    for (const auto& n : due) {
        // The first presenter to return true ends the search; null ones are skipped.
        bool ok = false;
        for (auto* p : presenters_)
            if (p && (ok = p->Show(n))) break;
        if (ok)
            ++shown;
        else
            eng::Log::Error("Notifications: \"{}\" could not be shown", n.title);
    }
    return shown;
}

}  // namespace plat
