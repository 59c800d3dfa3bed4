/*
 * Turns events into JSON lines and appends them to the local log and, if enabled, to the outbox.
 * Write checks and formats the event, then Append applies the size limit of each file in its own
 * way: the log is rotated, while the outbox refuses new lines.
 */
#include "platform/analytics/analytics_writer.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/base/log.h"

namespace plat {
namespace fs = std::filesystem;

std::string NewSessionId() {
    std::random_device rd;
    std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
    constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 2; ++i) {
        uint64_t v = gen();
        // Takes four bits at a time from the low end, so a value ending in 0x2f starts with "f2".
        // Two 64-bit values give 32 digits.
        for (int d = 0; d < 16; ++d) id += kHex[(v >> (d * 4)) & 0xf];
    }
    return id;
}

AnalyticsWriter::AnalyticsWriter(AnalyticsOptions options) : options_(std::move(options)) {
    if (options_.sessionId.empty()) options_.sessionId = NewSessionId();
    if (!options_.utcNow) {
        options_.utcNow = [] {
            auto s = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
            return eng::DateTime::FromUnixSeconds(s);
        };
    }
}

std::string AnalyticsWriter::FilePath() const {
    return (fs::path(options_.dataDir) / kAnalyticsFile).string();
}
std::string AnalyticsWriter::OutboxPath() const {
    return (fs::path(options_.dataDir) / kAnalyticsOutbox).string();
}

bool AnalyticsWriter::Write(const std::string& name, const AnalyticsParams& params) {
    if (name.empty()) {
        eng::Log::Error("Analytics: an event without a name was not written");
        return false;
    }
    nlohmann::json p = nlohmann::json::object();
    for (const auto& [key, value] : params) {
        // JSON has no form for NaN or infinity, so the whole event is refused before anything is
        // written.
        if (const double* d = std::get_if<double>(&value); d && !std::isfinite(*d)) {
            eng::Log::Error("Analytics: parameter {} of {} is not a finite number", key, name);
            return false;
        }
        // Visiting keeps the type of the value, so a bool stays a bool and an integer stays an
        // integer in the JSON. A key given twice keeps its last value.
        std::visit([&p, &k = key](const auto& v) { p[k] = v; }, value);
    }
    nlohmann::json line = {{"name", name},
                           {"params", std::move(p)},
                           {"time", options_.utcNow().ToRoundTrip()},
                           {"session", options_.sessionId}};
    // Invalid UTF-8 in a name or value is replaced rather than stopping the game.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (options_.dataDir.empty()) return false;
    // Only the local log decides the result; a full outbox does not make Write fail.
    bool written = Append(FilePath(), text, options_.maxFileBytes, true);
    if (options_.outbox) Append(OutboxPath(), text, options_.maxOutboxBytes, false);
    return written;
}

bool AnalyticsWriter::Append(const std::string& path, const std::string& line, uint64_t limit, bool rotate) {
    std::error_code ec;
    fs::create_directories(options_.dataDir, ec);
    uint64_t size = fs::exists(path, ec) ? fs::file_size(path, ec) : 0;
    if (ec) size = 0;
    // The check comes before writing: with a limit of 1048576, a file of 1048500 bytes and a line
    // of 100 would reach 1048600, so the limit applies. An empty file takes a line of any length,
    // otherwise an oversized one could never be stored.
    if (size > 0 && size + line.size() > limit) {
        if (!rotate) {
            if (!outboxFullLogged_)
                eng::Log::Warning("Analytics: the outbox is full; newer events stay local");
            outboxFullLogged_ = true;
            return false;
        }
        fs::rename(path, (fs::path(options_.dataDir) / kAnalyticsRotated), ec);
        // After a failed rename the line is still appended to the old file, which then grows past
        // the limit rather than losing the event.
        if (ec) eng::Log::Error("Analytics: could not rotate {}", path);
    }
    // A line fits in the outbox again, so the next time it fills up is logged once more.
    if (!rotate) outboxFullLogged_ = false;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line;
    out.flush();
    if (!out) {
        eng::Log::Error("Analytics: could not write {}", path);
        return false;
    }
    return true;
}

}  // namespace plat
