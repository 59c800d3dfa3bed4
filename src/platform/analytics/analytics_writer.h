#pragma once
// Analytics events as JSON lines in "analytics.jsonl" in the data folder, one object a line:
//   {"name":"Gameflow","params":{"level":3},"time":"2026-06-15T12:00:00.0000000Z","session":"…"}
// When the file would grow past its size limit it is renamed to "analytics.1.jsonl" (replacing the
// previous one) and a fresh file is started. When a collector is configured every line also goes to the
// outbox "analytics-outbox.jsonl", which AnalyticsUploader sends and clears. Main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/datetime/datetime.h"

namespace plat {

using AnalyticsValue = std::variant<std::string, int64_t, double, bool>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

inline constexpr char kAnalyticsFile[] = "analytics.jsonl";
inline constexpr char kAnalyticsRotated[] = "analytics.1.jsonl";
inline constexpr char kAnalyticsOutbox[] = "analytics-outbox.jsonl";

struct AnalyticsOptions {
    std::string dataDir;
    // Size at which analytics.jsonl is rotated, bytes.
    uint64_t maxFileBytes = 1024 * 1024;
    // Largest outbox kept while the collector cannot be reached; newer events are then left out of it.
    uint64_t maxOutboxBytes = 1024 * 1024;
    // Whether lines go to the outbox (a collector is configured).
    bool outbox = false;
    // The session identifier; a random one when empty.
    std::string sessionId;
    // UTC now; the system clock when empty.
    std::function<eng::DateTime()> utcNow;
};

class AnalyticsWriter {
public:
    explicit AnalyticsWriter(AnalyticsOptions options);

    // Appends one event. An empty name, or a parameter number that is not finite, is refused with a log
    // line. Returns whether the line was written to analytics.jsonl.
    bool Write(const std::string& name, const AnalyticsParams& params = {});

    const std::string& SessionId() const { return options_.sessionId; }
    // Full paths of the files.
    std::string FilePath() const;
    std::string OutboxPath() const;

private:
    bool Append(const std::string& path, const std::string& line, uint64_t limit, bool rotate);

    AnalyticsOptions options_;
    bool outboxFullLogged_ = false;
};

// A random session identifier: 32 hexadecimal digits.
std::string NewSessionId();

}  // namespace plat
