/*
 * Performs one blocking https request and turns the outcome into an HttpResponse. libcurl hands
 * the body to OnBody piece by piece, which counts it in the Sink and adds it to a string or to a
 * ".part" file. After the transfer the checks run from size limit to empty body, and only a body
 * that passes them is moved, decoded or renamed into place. A failure once the part file is open
 * removes it, so the final name never holds a partial download.
 */
#include "platform/net/curl_transfer.h"

#include <curl/curl.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/net/curl_library.h"
#include "platform/net/data_path.h"
#include "platform/net/picture_decode.h"

namespace plat {
namespace {

// One redirect more ends the transfer with a libcurl error, reported by the general failure
// message.
constexpr long kMaxRedirects = 5;

// Where the body streams to while it arrives; the limit is checked before every byte is kept.
struct Sink {
    size_t limit = 0;
    // Never exceeds limit, which keeps the subtraction in OnBody from wrapping round.
    size_t received = 0;
    bool overLimit = false;
    bool writeFailed = false;
    // RunTransfer sets either this or file, never both.
    std::string* memory = nullptr;
    std::FILE* file = nullptr;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    // Compares with the room left, so no sum can overflow. With a limit of 100 and 90 received, a
    // piece of 10 fits, while one of 20 is refused whole.
    if (n > sink->limit - sink->received) {
        sink->overLimit = true;
        return 0;  // ends the transfer with CURLE_WRITE_ERROR
    }
    sink->received += n;
    if (sink->memory) {
        sink->memory->append(data, n);
    } else if (sink->file && std::fwrite(data, 1, n, sink->file) != n) {
        sink->writeFailed = true;
        return 0;
    }
    return n;
}

// A non-zero result makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which RunTransfer reports
// as cancelled.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

struct CurlDeleter {
    // Curl() cannot be null here, because a handle exists only once the library has loaded.
    void operator()(CURL* c) const { Curl()->easy_cleanup(c); }
};
struct SlistDeleter {
    void operator()(curl_slist* l) const { Curl()->slist_free_all(l); }
};

HttpResponse Fail(std::string why, long status = 0) {
    HttpResponse r;
    r.status = status;
    r.error = std::move(why);
    return r;
}

}  // namespace

HttpResponse RunTransfer(const HttpRequest& request, const std::string& caBundle, const std::string& dataDir,
                         const std::atomic<bool>& abort) {
    const CurlLibrary* api = Curl();
    if (!api) return Fail("the HTTPS library could not be loaded");
    std::unique_ptr<CURL, CurlDeleter> curl(api->easy_init());
    if (!curl) return Fail("the HTTPS library could not start");
    CURL* c = curl.get();

    HttpResponse response;
    Sink sink;
    sink.limit = request.maxBytes;
    std::string memoryBody;
    std::string partPath;
    // Closes the file on an early return; the normal path releases it and closes it by hand to see
    // the result.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(nullptr, &std::fclose);
    if (request.target == HttpTarget::File) {
        auto path = DataFilePath(dataDir, request.fileName);
        if (!path) return Fail("the file name is not inside the data folder");
        response.filePath = *path;
        // Beside the final file, so the later rename stays within one folder.
        partPath = *path + ".part";
        std::error_code ec;
        // The error is not examined: without the folder, the fopen below fails and reports it.
        std::filesystem::create_directories(std::filesystem::path(*path).parent_path(), ec);
        file.reset(std::fopen(partPath.c_str(), "wb"));
        if (!file) return Fail("the file could not be written");
        sink.file = file.get();
    } else {
        sink.memory = &memoryBody;
    }

    api->easy_setopt(c, CURLOPT_URL, request.url.c_str());
    // https only, for the request and for every redirect; certificates and host names always checked.
    api->easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    api->easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    api->easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    api->easy_setopt(c, CURLOPT_MAXREDIRS, kMaxRedirects);
    api->easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    api->easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // CURL_BLOB_COPY makes libcurl keep its own copy, so this local blob need not outlive the
    // call.
    curl_blob blob{const_cast<char*>(caBundle.data()), caBundle.size(), CURL_BLOB_COPY};
    api->easy_setopt(c, CURLOPT_CAINFO_BLOB, &blob);
    // Keeps libcurl from using signals for timeouts, which would be unsuitable on a worker thread.
    api->easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    api->easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Covers the whole transfer, redirects included: 2.5 seconds become 2500. A value that rounds
    // to 0 means no time limit to libcurl.
    api->easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(std::lround(request.timeoutSeconds * 1000)));
    // Refuses early when the server announces its size; OnBody catches bodies that come without
    // one.
    api->easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    api->easy_setopt(c, CURLOPT_WRITEFUNCTION, &OnBody);
    api->easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    // libcurl calls the progress function only while this is off, and cancelling depends on it.
    api->easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    api->easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    api->easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&abort));
    api->easy_setopt(c, CURLOPT_USERAGENT, "Pomelia");
    std::unique_ptr<curl_slist, SlistDeleter> headers;
    // Any other method goes out as libcurl's default, GET.
    if (request.method == "POST") {
        api->easy_setopt(c, CURLOPT_POST, 1L);
        // libcurl does not copy these bytes, so request.body must stay unchanged until the
        // transfer returns. The explicit size lets it contain zero bytes.
        api->easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
        api->easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        std::string type = "Content-Type: " + request.contentType;
        // The text is copied into the list, but the list itself must last through the transfer,
        // hence its owner outside this block.
        headers.reset(api->slist_append(nullptr, type.c_str()));
        api->easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    }

    CURLcode code = api->easy_perform(c);
    // Read even after a failure so that the error can carry the status; it is 0 when no answer
    // came.
    api->easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    bool fileOk = true;
    // Closing writes out what is still buffered, so a full disk may show only here. It must also
    // precede the rename.
    if (file) fileOk = std::fclose(file.release()) == 0;

    auto dropPart = [&] {
        if (!partPath.empty()) {
            std::error_code ec;
            std::filesystem::remove(partPath, ec);
        }
    };
    // Tested before the general error, because OnBody's refusal also comes back as a failed code
    // and would lose its clear message.
    if (sink.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
        dropPart();
        return Fail("the body is over the size limit", response.status);
    }
    if (code != CURLE_OK) {
        dropPart();
        if (code == CURLE_OPERATION_TIMEDOUT) return Fail("the request timed out", response.status);
        if (code == CURLE_ABORTED_BY_CALLBACK) return Fail("the request was cancelled", response.status);
        if (code == CURLE_UNSUPPORTED_PROTOCOL) return Fail("a redirect left https", response.status);
        if (code == CURLE_COULDNT_RESOLVE_HOST) {
            HttpResponse unresolved = Fail("the server's name did not resolve", response.status);
            unresolved.hostNotFound = true;
            return unresolved;
        }
        return Fail(std::string("the request failed: ") + api->easy_strerror(code), response.status);
    }
    if (sink.writeFailed || !fileOk) {
        dropPart();
        return Fail("the file could not be written", response.status);
    }
    // This is the last answer's status after any redirects, and an error page's body is thrown
    // away.
    if (response.status < 200 || response.status > 299) {
        dropPart();
        return Fail("the server answered " + std::to_string(response.status), response.status);
    }
    if (sink.received == 0 && !request.allowEmptyBody) {
        dropPart();
        return Fail("the body is empty", response.status);
    }
    switch (request.target) {
        case HttpTarget::Memory:
            response.body = std::move(memoryBody);
            break;
        case HttpTarget::Picture: {
            std::string why;
            if (!DecodePicture(memoryBody, response.picture, why)) return Fail(why, response.status);
            break;
        }
        case HttpTarget::File: {
            std::error_code ec;
            // Replaces an existing file of that name in one step, so the earlier copy stays whole
            // until the new one is complete.
            std::filesystem::rename(partPath, response.filePath, ec);
            if (ec) {
                dropPart();
                return Fail("the file could not be written", response.status);
            }
            break;
        }
    }
    response.ok = true;
    return response;
}

}  // namespace plat
