/*
 * Turns resource names into files on disk and reads them whole. LoadText and Exists look names up
 * through Resolve, which asks the mount table first and then the root folder, so both agree on
 * which file a name means. Path only joins a name onto the root and ignores mounts. The root and
 * the mounts live in function-local statics, made on first use and kept for the whole process.
 */
#include "engine/base/resources.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#ifndef POMELIA_SOURCE_ASSETS
#define POMELIA_SOURCE_ASSETS ""
#endif

namespace fs = std::filesystem;

namespace eng {
namespace {

std::string& RootStore() {
    static std::string root;
    return root;
}

fs::path ExecutableDir() {
    std::array<char, 4096> buf{};
    // readlink adds no terminating zero, so the string is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return fs::current_path();
    return fs::path(std::string(buf.data(), static_cast<size_t>(n))).parent_path();
}

bool IsAssets(const fs::path& p) {
    // The error_code forms make a missing or unreadable folder count as "no" instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(p / "LevelEditorBase.json", ec) || fs::is_directory(p / "art", ec);
}

std::string FindRoot() {
    if (const char* env = std::getenv("POMELIA_ASSETS"); env && *env) return env;
    fs::path exe = ExecutableDir();
    // The first match wins. For a program in /a/b/c this tries /a/b/c/assets, /a/b/assets, then
    // /a/assets.
    for (const fs::path& p :
         {exe / "assets", exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets",
          fs::path(POMELIA_SOURCE_ASSETS), exe.parent_path() / "share/pomelia/assets"}) {
        if (!p.empty() && IsAssets(p)) return p.string();
    }
    return (exe / "assets").string();
}

}  // namespace

const std::string& Resources::Root() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (RootStore().empty()) RootStore() = FindRoot();
    });
    return RootStore();
}

void Resources::SetRoot(const std::string& folder) {
    // Uses up the one-time search first, so that even an empty `folder` stays as set.
    Root();
    RootStore() = folder;
}

std::string Resources::Path(const std::string& relative) {
    return (fs::path(Root()) / relative).string();
}

static std::map<std::string, std::string>& Mounts() {
    static std::map<std::string, std::string> mounts;
    return mounts;
}

void Resources::Mount(const std::string& name, const std::string& path) {
    if (path.empty())
        Mounts().erase(name);
    else
        Mounts()[name] = path;
}

static std::optional<fs::path> Resolve(const std::string& name) {
    if (auto it = Mounts().find(name); it != Mounts().end()) {
        std::error_code ec;
        if (fs::is_regular_file(it->second, ec)) return fs::path(it->second);
        // A mounted name whose file is gone counts as missing; it does not fall back to the root.
        return std::nullopt;
    }
    fs::path p = fs::path(Resources::Root()) / name;
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p;
    // The exact name has already been tried, so a real file "Levels/12" wins over "Levels/12.txt".
    if (!p.has_extension()) {
        fs::path txt = p;
        txt += ".txt";
        if (fs::is_regular_file(txt, ec)) return txt;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    auto p = Resolve(name);
    if (!p) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool Resources::Exists(const std::string& name) {
    return Resolve(name).has_value();
}

}  // namespace eng
