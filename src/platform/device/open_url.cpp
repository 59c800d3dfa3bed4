/*
 * Checks a link against two narrow forms and, when it fits one, starts an outside program with it.
 * OpenUrl asks IsOpenableUrl first, so nothing is started for a refused link. The link then
 * travels as a single argument to posix_spawnp. The call returns once the child has been created,
 * and a detached thread collects its exit status.
 */
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "platform/device/device.h"

extern char** environ;

namespace plat {
namespace {

constexpr size_t kMaxUrlLength = 2048;

bool HostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// Printable ASCII without space, quotes, backslash or angle brackets.
bool UrlChar(char c) {
    // Bytes above 0x7f fail whether char is signed or not, being either negative or too large, so
    // non-ASCII text has to arrive percent-encoded.
    return c > 0x20 && c < 0x7f && c != '"' && c != '\'' && c != '\\' && c != '<' && c != '>' && c != '`';
}

bool IsHttpsUrl(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.rfind(kScheme, 0) != 0) return false;
    std::string_view rest = url.substr(kScheme.size());
    size_t hostEnd = rest.find_first_of("/?#");
    std::string_view host = rest.substr(0, hostEnd);
    size_t colon = host.find(':');
    std::string_view name = host.substr(0, colon);
    if (name.empty() || name.front() == '.' || name.front() == '-') return false;
    // This also keeps out credentials: '@' is no host character, so "user@host" fails here, and
    // "user:pw@host" fails below because the text after the colon is not a number.
    for (char c : name)
        if (!HostChar(c)) return false;
    if (colon != std::string_view::npos) {
        std::string_view port = host.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (c < '0' || c > '9') return false;
    }
    for (char c : rest)
        if (!UrlChar(c)) return false;
    return true;
}

bool Alnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsStoreLink(std::string_view url) {
    constexpr std::string_view kPrefix = "market://details?id=";
    constexpr std::string_view kReferrer = "&referrer=";
    if (url.rfind(kPrefix, 0) != 0) return false;
    std::string_view id = url.substr(kPrefix.size());
    std::string_view referrer;
    if (size_t amp = id.find('&'); amp != std::string_view::npos) {
        // The referrer is the only parameter accepted after the identifier. A second '&' fails the
        // character check below.
        if (id.substr(amp, kReferrer.size()) != kReferrer) return false;
        referrer = id.substr(amp + kReferrer.size());
        id = id.substr(0, amp);
        // The install referrer: percent-encoded text of letters, digits and "%._-" only.
        if (referrer.empty()) return false;
        for (size_t i = 0; i < referrer.size(); ++i) {
            const char c = referrer[i];
            if (c == '%') {
                // Both hex digits must lie inside the text, so a trailing "%2" is refused. The
                // index need not skip them, since they pass as letters or digits on the next
                // turns. The casts matter because isxdigit is undefined for negative values.
                if (i + 2 >= referrer.size() || !std::isxdigit(static_cast<unsigned char>(referrer[i + 1])) ||
                    !std::isxdigit(static_cast<unsigned char>(referrer[i + 2])))
                    return false;
            } else if (!(Alnum(c) || c == '.' || c == '_' || c == '-')) {
                return false;
            }
        }
    }
    if (id.empty() || id.front() == '.' || id.back() == '.') return false;
    for (char c : id)
        if (!(Alnum(c) || c == '_' || c == '.')) return false;
    return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlLength) return false;
    return IsHttpsUrl(url) || IsStoreLink(url);
}

bool OpenUrl(std::string_view url, const std::string& opener) {
    if (!IsOpenableUrl(url)) {
        eng::Log::Error("Device: refused to open a link that is not https or a store link");
        return false;
    }
    // A string_view need not end in a null byte, so the link is copied into a string that does;
    // the copy must outlive the spawn call.
    std::string link(url);
    std::vector<char*> argv{const_cast<char*>(opener.c_str()), const_cast<char*>(link.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets an empty standard input, so it cannot take input meant for the game.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The opener outlives the call in its own process group, so the game's signals never reach it.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child the leader of a new group numbered by its own pid.
    posix_spawnattr_setpgroup(&attr, 0);
    pid_t pid = 0;
    // Returns an error number directly instead of setting errno; zero means the child was created.
    int rc = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
    // Both objects are needed only during the spawn, and freeing them before `rc` is tested covers
    // success and failure alike.
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        eng::Log::Error("Device: could not start {} to open a link", opener);
        return false;
    }
    // Reaped in the background so no finished opener lingers as a zombie.
    std::thread([pid] {
        int status = 0;
        // Blocks until the opener exits, which is why it runs on its own thread with a copy of the
        // pid.
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace plat
