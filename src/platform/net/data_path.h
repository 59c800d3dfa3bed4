#pragma once
// File names from outside input (a catalogue, a configuration) mapped into the data folder so that
// nothing can escape it.

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// True for a relative name made of segments separated by '/', each of 1 to 100 characters from
// [A-Za-z0-9._-], not starting with '.', at most 8 segments and 255 characters in all. So "icons/a.png"
// is safe; "../x", "/etc/passwd", "a//b", ".hidden", "a\\b" and names with spaces are not.
bool IsSafeDataName(std::string_view name);

// The full path of `name` inside `dataDir`, or empty when the name is not safe (see IsSafeDataName).
std::optional<std::string> DataFilePath(const std::string& dataDir, std::string_view name);

}  // namespace plat
