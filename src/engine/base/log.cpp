/*
 * Sends log lines to the console, an optional file, a list of kept errors and the live captures,
 * all held in one LogCore behind one mutex. Log::Write does the routing: a captured line stays off
 * the console but still reaches the file and, if it is an error, the error list. A LogCapture owns
 * its lines and LogCore only watches them through weak pointers, so a capture ends with its
 * object.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace eng {

// Guarded by LogCore's mutex, as Write appends here from whichever thread is logging.
struct LogCapture::State {
    std::vector<std::pair<LogLevel, std::string>> lines;
};

namespace {

struct LogCore {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    LogLevel consoleLevel = LogLevel::Info;
    std::vector<std::string> errors;
    std::vector<std::weak_ptr<LogCapture::State>> captures;

    LogCore() {
        console = std::make_shared<spdlog::logger>("pomelia",
                                                   std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        // spdlog would drop debug lines at its default level; the real filter is consoleLevel in
        // Write.
        console->set_level(spdlog::level::trace);
    }
};

LogCore& Core() {
    // Built on first use, so logging also works from other static initialisers.
    static LogCore core;
    return core;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

// Once full, new errors are dropped and old ones stay, so indexes given to ErrorsSince keep their
// meaning.
constexpr size_t kMaxKeptErrors = 1000;

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogCore& core = Core();
    std::lock_guard lock(core.mutex);
    bool captured = false;
    for (auto it = core.captures.begin(); it != core.captures.end();) {
        if (auto state = it->lock()) {
            state->lines.emplace_back(level, std::string(text));
            captured = true;
            ++it;
        } else {
            // erase returns the next entry, so the iterator is not advanced here.
            it = core.captures.erase(it);
        }
    }
    if (level == LogLevel::Error && core.errors.size() < kMaxKeptErrors) core.errors.emplace_back(text);
    // The text is passed as an argument, since braces in it would otherwise be read as format
    // fields.
    if (!captured && level >= core.consoleLevel) core.console->log(ToSpd(level), "{}", text);
    if (core.file) {
        core.file->log(ToSpd(level), "{}", text);
        if (level >= LogLevel::Warning) core.file->flush();
    }
}

bool Log::OpenFile(const std::string& folder) {
    LogCore& core = Core();
    std::error_code ec;
    // A failure here does not throw; it shows up when the file is opened.
    std::filesystem::create_directories(folder, ec);
    try {
        // spdlog reports a failed open by throwing; it is caught here and turned into a result.
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(folder + "/pomelia.log", false);
        auto logger = std::make_shared<spdlog::logger>("pomelia-file", sink);
        logger->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        logger->set_level(spdlog::level::trace);
        // Locked only once the file is open, so disk work does not hold up logging and a failed
        // open leaves the current file in use.
        std::lock_guard lock(core.mutex);
        core.file = logger;
        return true;
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
}

void Log::CloseFile() {
    LogCore& core = Core();
    std::lock_guard lock(core.mutex);
    if (core.file) core.file->flush();
    core.file.reset();
}

void Log::SetConsoleLevel(LogLevel level) {
    LogCore& core = Core();
    std::lock_guard lock(core.mutex);
    core.consoleLevel = level;
}

std::vector<std::string> Log::ErrorsSince(size_t index) {
    LogCore& core = Core();
    std::lock_guard lock(core.mutex);
    // A caller can note ErrorCount() first: with 3 noted, ErrorsSince(3) returns the fourth error
    // onwards, or nothing if none came.
    if (index >= core.errors.size()) return {};
    return {core.errors.begin() + static_cast<std::ptrdiff_t>(index), core.errors.end()};
}

size_t Log::ErrorCount() {
    LogCore& core = Core();
    std::lock_guard lock(core.mutex);
    return core.errors.size();
}

LogCapture::LogCapture() : state_(std::make_shared<State>()) {
    LogCore& core = Core();
    std::lock_guard lock(core.mutex);
    core.captures.push_back(state_);
}

LogCapture::~LogCapture() {
    LogCore& core = Core();
    std::lock_guard lock(core.mutex);
    // The state is still alive in the destructor's body, so its entry has not expired and is
    // matched by pointer.
    std::erase_if(core.captures, [this](const auto& w) { return w.lock() == state_ || w.expired(); });
}

std::vector<std::string> LogCapture::Lines(LogLevel level) const {
    LogCore& core = Core();
    std::lock_guard lock(core.mutex);
    std::vector<std::string> out;
    for (const auto& [l, text] : state_->lines)
        if (l >= level) out.push_back(text);
    return out;
}

// Takes no lock itself because Lines does, and locking a std::mutex twice on one thread is
// undefined. Text spread over two lines is not found.
bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    for (const auto& line : Lines(level))
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace eng
