#pragma once
// Small helpers for the command lines of pomelia and pomelia-sim.

#include <charconv>
#include <string_view>

namespace pomelia {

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

// Reads a non-negative number of seconds; false for anything else.
inline bool ParseSeconds(std::string_view text, double& out) {
    double v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || v < 0) return false;
    out = v;
    return true;
}

}  // namespace pomelia
