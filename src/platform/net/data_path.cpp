/*
 * Checks a relative name segment by segment against a fixed character set and joins it to the data
 * folder only when every segment passes.
 */
#include "platform/net/data_path.h"

#include <filesystem>

namespace plat {
namespace {

constexpr size_t kMaxNameLength = 255;
constexpr size_t kMaxSegmentLength = 100;
constexpr int kMaxSegments = 8;

bool SafeChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

}  // namespace

bool IsSafeDataName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    int segments = 0;
    size_t start = 0;
    // The `<=` gives a trailing slash one more pass: for "a/" `start` becomes 2, equal to the
    // size, so the segment is empty and the name is refused.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view seg = name.substr(start, end - start);
        // Refusing a leading '.' also rules out "." and "..".
        if (seg.empty() || seg.size() > kMaxSegmentLength || seg.front() == '.') return false;
        for (char c : seg)
            if (!SafeChar(c)) return false;
        if (++segments > kMaxSegments) return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> DataFilePath(const std::string& dataDir, std::string_view name) {
    if (dataDir.empty() || !IsSafeDataName(name)) return std::nullopt;
    return (std::filesystem::path(dataDir) / std::filesystem::path(std::string(name))).string();
}

}  // namespace plat
