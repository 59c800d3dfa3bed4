#pragma once
// Internal to the HTTPS client: libcurl, loaded the first time a transfer runs (on the worker thread)
// rather than linked into the program. Linked, libcurl and the TLS, Kerberos, LDAP and SSH libraries it
// brings would be mapped and relocated before main (about a third of the window app's time before
// main, and 5 MB of resident memory, on the desktop), all before the first download is even asked for.

#include <curl/curl.h>

namespace plat {

struct CurlLibrary {
    CURLcode (*global_init)(long flags) = nullptr;
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL* curl, CURLoption option, ...) = nullptr;
    CURLcode (*easy_perform)(CURL* curl) = nullptr;
    CURLcode (*easy_getinfo)(CURL* curl, CURLINFO info, ...) = nullptr;
    void (*easy_cleanup)(CURL* curl) = nullptr;
    const char* (*easy_strerror)(CURLcode code) = nullptr;
    curl_slist* (*slist_append)(curl_slist* list, const char* text) = nullptr;
    void (*slist_free_all)(curl_slist* list) = nullptr;
};

// The loaded and initialised library, or nullptr (with one error in the log) when it cannot be loaded.
// Safe to call from any thread; the first call loads it.
const CurlLibrary* Curl();

}  // namespace plat
