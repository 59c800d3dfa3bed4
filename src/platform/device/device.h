#pragma once
// Device facts and actions on the desktop: system language, memory, the application's identity, and
// opening web and store links through xdg-open (started directly with posix_spawn, never a shell).

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace plat {

// The system language from the environment: the first of LANGUAGE (its first entry), LC_ALL and LANG
// that is set and not "C"/"POSIX", mapped to the language's English name ("de_DE.UTF-8" → "German").
// "English" when none is set; "Unknown" for a code this table does not know.
std::string SystemLanguage();
// The same rule on given values (for tests): `language`, `lcAll`, `lang` as the variables would hold them.
std::string LanguageFromEnvironment(std::string_view language, std::string_view lcAll, std::string_view lang);

struct MemoryInfo {
    int64_t totalMb = 0;      // 0 when unknown
    int64_t availableMb = 0;  // 0 when unknown
};
// Total and available memory from /proc/meminfo.
MemoryInfo SystemMemory();
// The same from the text of a meminfo file (for tests); zeros for missing or unreadable lines.
MemoryInfo ParseMeminfo(std::string_view text);

// The application identifier and version the build was made with.
const char* ApplicationIdentifier();
const char* ApplicationVersion();
// "Linux" here; the platform name analytics report.
const char* PlatformName();

// True for links the game may open: "https://" with a host of letters, digits, dots and dashes and no
// credentials, spaces or control characters, at most 2048 characters; and the store deep link
// "market://details?id=PACKAGE" with a package identifier of letters, digits, '_' and dots, optionally
// followed by "&referrer=" and percent-encoded text of letters, digits and "._-" (the install referrer).
bool IsOpenableUrl(std::string_view url);

// Opens `url` in the desktop's browser or store handler by running `opener` (default "xdg-open") with the
// URL as its only argument, found on PATH, without a shell. Refuses (with a log line) a link that is
// not openable. Returns whether the program was started; it is not waited for.
bool OpenUrl(std::string_view url, const std::string& opener = "xdg-open");

}  // namespace plat
