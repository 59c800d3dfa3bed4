#pragma once
// The game's log: console, an optional file in the data folder, and a capture sink for tests.
// Data errors are written with their fixed texts through Log::Error; nothing here throws.

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    // Writes one line. Safe to call from any thread.
    static void Write(LogLevel level, std::string_view text);

    template <typename... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }

    // Adds a file sink "pomelia.log" in `folder` (created if missing). Returns false when it cannot be
    // opened.
    static bool OpenFile(const std::string& folder);
    // Closes the file sink, if any.
    static void CloseFile();
    // Console output on or off (tests keep it on for warnings and errors only).
    static void SetConsoleLevel(LogLevel level);
    // Number of error lines written since start; cheap, for the headless tool's dump.
    static std::vector<std::string> ErrorsSince(size_t index);
    static size_t ErrorCount();
};

// Records every line written while it lives (nested captures each see every line).
// Used by tests to assert on expected errors instead of printing them.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines at `level` or above, in order.
    std::vector<std::string> Lines(LogLevel level = LogLevel::Error) const;
    // True when some captured line at `level` or above contains `text`.
    bool Contains(std::string_view text, LogLevel level = LogLevel::Error) const;
    // The console stays silent for captured errors while the capture is alive.
    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace eng
