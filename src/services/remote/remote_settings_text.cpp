/*
 * Reads the settings text in steps: SplitLines cuts it up, ReadLine looks for a known key in a
 * line, and what RemoveKey leaves goes to ParseInt or ParseBool. A bad value comes back as an
 * empty optional beside its key, which sets it apart from a line without a key. The lines are
 * views into the caller's text, which must outlive them.
 */
#include "services/remote/remote_settings_text.h"

#include <charconv>
#include <limits>

namespace remote_settings {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    // Runs one step past the end so that a last line without a break is kept too: a, CR LF, LF, b
    // gives the two lines a and b.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
        if (i > start) lines.push_back(text.substr(start, i - start));
        // CR LF is one break.
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    return lines;
}

std::string RemoveKey(std::string_view line, std::string_view key) {
    std::string out;
    // An empty key would be found again at the same place for ever.
    if (key.empty()) return std::string(line);
    size_t from = 0;
    for (size_t at = line.find(key); at != std::string_view::npos; at = line.find(key, from)) {
        out.append(line.substr(from, at - from));
        from = at + key.size();
    }
    out.append(line.substr(from));
    return out;
}

std::optional<int32_t> ParseInt(std::string_view value) {
    std::string_view s = Trim(value);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Without the empty test, blank text or a lone sign would come out as 0.
    if (s.empty() || s.front() == '+' || s.front() == '-') return std::nullopt;
    int64_t magnitude = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // 2147483648 must pass here because it is valid after a minus sign; the range check below
        // refuses it without one. Testing at each digit also keeps the 64-bit value from
        // overflowing on long input.
        if (magnitude > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
    }
    const int64_t v = negative ? -magnitude : magnitude;
    if (v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min())
        return std::nullopt;
    return static_cast<int32_t>(v);
}

std::optional<bool> ParseBool(std::string_view value) {
    std::string_view s = Trim(value);
    if (EqualsNoCase(s, "true")) return true;
    if (EqualsNoCase(s, "false")) return false;
    return std::nullopt;
}

LineSetting ReadLine(std::string_view line) {
    LineSetting out;
    // The key may stand anywhere in the line, but what is left must be the bare value:
    // "SecondsBetweenAds 120" leaves " 120" and gives 120, while an equals sign would stay in and
    // make the parse fail.
    if (line.find(kSecondsBetweenAds) != std::string_view::npos) {
        out.key = LineSetting::Key::SecondsBetweenAds;
        out.seconds = ParseInt(RemoveKey(line, kSecondsBetweenAds));
    } else if (line.find(kAllwaysMaximumAimRange) != std::string_view::npos) {
        out.key = LineSetting::Key::AllwaysMaximumAimRange;
        out.aimRange = ParseBool(RemoveKey(line, kAllwaysMaximumAimRange));
    }
    return out;
}

}  // namespace remote_settings
