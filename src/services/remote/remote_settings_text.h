#pragma once
// The text of the remote settings file, read line by line: the keys the game knows and how their values
// parse. Pure functions; GameRemoteSettings applies what they find.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace remote_settings {

inline constexpr const char* kSecondsBetweenAds = "SecondsBetweenAds";
inline constexpr const char* kAllwaysMaximumAimRange = "AllwaysMaximumAimRange";

// The lines of `text`: CR LF, CR and LF each end a line; empty lines are left out.
std::vector<std::string_view> SplitLines(std::string_view text);

// `line` with every occurrence of `key` removed.
std::string RemoveKey(std::string_view line, std::string_view key);

// A decimal 32-bit integer with an optional sign and white space around it ("  -12 "); nothing for
// anything else, a number out of range included.
std::optional<int32_t> ParseInt(std::string_view value);

// "True" or "False" in any letter case with white space around it; nothing for anything else.
std::optional<bool> ParseBool(std::string_view value);

// What one line asks for: the key it names (the first of the known keys it contains) and the value that
// remains, parsed. A line without a known key names none.
struct LineSetting {
    enum class Key { None, SecondsBetweenAds, AllwaysMaximumAimRange };
    Key key = Key::None;
    std::optional<int32_t> seconds;  // Key::SecondsBetweenAds: the value when it parsed
    std::optional<bool> aimRange;    // Key::AllwaysMaximumAimRange: the value when it parsed
};
LineSetting ReadLine(std::string_view line);

}  // namespace remote_settings
