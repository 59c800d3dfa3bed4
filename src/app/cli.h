#pragma once
// Small helpers for the command lines of pomelia and pomelia-sim.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace pomelia {

// The longest span of game time a tool option or script line may ask for: a day.
inline constexpr double kMaxToolSeconds = 86400;
// The highest level number a tool accepts.
inline constexpr int kMaxLevelNumber = 9999;

// Reads "WxH" (e.g. "540x960") into width and height; false for anything else or sizes outside 16..8192.
inline bool ParseWindowSize(std::string_view text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    auto r1 = std::from_chars(text.data(), text.data() + x, w);
    auto r2 = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    if (r1.ec != std::errc() || r1.ptr != text.data() + x || r2.ec != std::errc() ||
        r2.ptr != text.data() + text.size())
        return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

// Reads a finite number of seconds from 0 to kMaxToolSeconds; false for anything else ("nan" and "inf"
// included).
inline bool ParseSeconds(std::string_view text, double& out) {
    double v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    if (!std::isfinite(v) || v < 0 || v > kMaxToolSeconds) return false;
    out = v;
    return true;
}

// Reads a level number, a whole number from 1 to kMaxLevelNumber written in decimal digits only.
inline bool ParseLevelNumber(std::string_view text, int& out) {
    int v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || v < 1 || v > kMaxLevelNumber)
        return false;
    out = v;
    return true;
}

// Reads a random seed, a whole number from 1 to 2^64 - 1 in decimal digits only (0 would mean "pick one
// from the clock", which no run can replay).
inline bool ParseSeed(std::string_view text, uint64_t& out) {
    uint64_t v = 0;
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || v == 0) return false;
    out = v;
    return true;
}

// Reads a whole number from `low` to `high` written in decimal digits (a leading minus allowed); false for
// anything else.
inline bool ParseWholeNumber(std::string_view text, int low, int high, int& out) {
    int v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || v < low || v > high)
        return false;
    out = v;
    return true;
}

// Reads a finite share from 0 to 1 (a win rate); false for anything else ("nan" and "inf" included).
inline bool ParseShare(std::string_view text, double& out) {
    double v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v) ||
        v < 0 || v > 1)
        return false;
    out = v;
    return true;
}

}  // namespace pomelia
