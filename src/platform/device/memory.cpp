#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/device/device.h"

namespace plat {
namespace {

// The kB value of `key` ("MemTotal:") in meminfo text, as MB; 0 when missing or not a number.
int64_t Field(std::string_view text, std::string_view key) {
    size_t at = 0;
    while ((at = text.find(key, at)) != std::string_view::npos) {
        if (at == 0 || text[at - 1] == '\n') break;
        at += key.size();
    }
    if (at == std::string_view::npos) return 0;
    size_t p = at + key.size();
    while (p < text.size() && text[p] == ' ') ++p;
    int64_t kb = 0;
    auto r = std::from_chars(text.data() + p, text.data() + text.size(), kb);
    if (r.ec != std::errc() || kb < 0) return 0;
    return kb / 1024;
}

}  // namespace

MemoryInfo ParseMeminfo(std::string_view text) {
    return {Field(text, "MemTotal:"), Field(text, "MemAvailable:")};
}

MemoryInfo SystemMemory() {
    std::ifstream in("/proc/meminfo");
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseMeminfo(ss.str());
}

}  // namespace plat
