/*
 * Opens libcurl at run time, fills a table of function pointers from it and starts it, all inside
 * the first call of Curl. The outcome is settled once: later calls return the same table, or
 * nullptr again after a failure, with no second try.
 */
#include "platform/net/curl_library.h"

#include <dlfcn.h>

#include <mutex>

#include "engine/base/log.h"

namespace plat {
namespace {

// The library's run-time name (the soname its development package links against).
constexpr const char* kLibraryNames[] = {"libcurl.so.4", "libcurl-gnutls.so.4"};

template <typename F>
bool Resolve(void* handle, const char* name, F& out) {
    // The type comes from the table's field and dlsym cannot check it, so name and field must
    // belong together.
    out = reinterpret_cast<F>(dlsym(handle, name));
    return out != nullptr;
}

bool Load(CurlLibrary& lib) {
    void* handle = nullptr;
    // The first name that opens wins. RTLD_NOW makes unresolved symbols fail here instead of
    // during a transfer.
    for (const char* name : kLibraryNames)
        if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!handle) {
        // Describes the latest failure, so the log gives the reason for the last name tried.
        const char* why = dlerror();
        eng::Log::Error("HTTPS: libcurl could not be loaded ({}); nothing can be downloaded.",
                        why ? why : "");
        return false;
    }
    // Kept loaded for the rest of the run: libcurl's TLS library does not support being unloaded.
    const bool all = Resolve(handle, "curl_global_init", lib.global_init) &&
                     Resolve(handle, "curl_easy_init", lib.easy_init) &&
                     Resolve(handle, "curl_easy_setopt", lib.easy_setopt) &&
                     Resolve(handle, "curl_easy_perform", lib.easy_perform) &&
                     Resolve(handle, "curl_easy_getinfo", lib.easy_getinfo) &&
                     Resolve(handle, "curl_easy_cleanup", lib.easy_cleanup) &&
                     Resolve(handle, "curl_easy_strerror", lib.easy_strerror) &&
                     Resolve(handle, "curl_slist_append", lib.slist_append) &&
                     Resolve(handle, "curl_slist_free_all", lib.slist_free_all);
    if (!all) {
        eng::Log::Error(
            "HTTPS: the libcurl found lacks a function the client needs; nothing can be downloaded.");
        return false;
    }
    // Has to succeed before any easy handle is made.
    if (lib.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        eng::Log::Error("HTTPS: libcurl did not start; nothing can be downloaded.");
        return false;
    }
    return true;
}

}  // namespace

const CurlLibrary* Curl() {
    static CurlLibrary lib;
    static bool loaded = false;
    static std::once_flag once;
    // Threads arriving during the first load wait here, so none sees a half-filled table.
    std::call_once(once, [] { loaded = Load(lib); });
    return loaded ? &lib : nullptr;
}

}  // namespace plat
