/*
 * Checks requests on the caller's thread, then runs the accepted ones first in, first out on one
 * worker thread. `Send` finishes a refused or unresolvable request at once; otherwise it queues
 * the request and wakes `Run`, which performs the transfer without holding the lock and publishes
 * the response through `HttpTask::Finish`. `mutex_` guards `queue_`, `running_` and `stopping_`;
 * `wake_` tells the worker of work or shutdown, and `idle_` tells `WaitIdle` that a request has
 * ended.
 */
#include "platform/net/https_client.h"

#include <SDL.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/base/log.h"
#include "platform/net/curl_transfer.h"
#include "platform/net/data_path.h"

namespace plat {
namespace {

constexpr size_t kMaxBodyLimit = 64 * 1024 * 1024;
constexpr double kMinTimeout = 0.1;
constexpr double kMaxTimeout = 300;

bool ReadText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Why `r` cannot be sent, or empty when it can.
std::string Malformed(const HttpRequest& r, const std::string& dataDir) {
    if (r.url.rfind("https://", 0) != 0) return "the address is not https";
    if (r.maxBytes < 1 || r.maxBytes > kMaxBodyLimit) return "the body limit is out of range";
    // NaN compares false with both limits, so the range test alone would let it through.
    if (!std::isfinite(r.timeoutSeconds) || r.timeoutSeconds < kMinTimeout || r.timeoutSeconds > kMaxTimeout)
        return "the time-out is out of range";
    if (r.method != "GET" && r.method != "POST") return "the method is not GET or POST";
    if (r.target == HttpTarget::File && !DataFilePath(dataDir, r.fileName))
        return "the file name is not inside the data folder";
    return {};
}

// The host name of an https address, lower case, without user info, port or a trailing dot.
std::string HostOf(const std::string& url) {
    // Cuts the prefix by length alone, so `Malformed` must have accepted the address first. What
    // follows is then narrowed step by step: "Shop.Invalid.:8443" becomes "Shop.Invalid.", then
    // "shop.invalid".
    std::string rest = url.substr(std::string("https://").size());
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (size_t at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    // A bracketed IPv6 address has colons of its own, so it is left whole, port included.
    if (!rest.empty() && rest.front() != '[') rest = rest.substr(0, rest.find(':'));
    for (char& c : rest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!rest.empty() && rest.back() == '.') rest.pop_back();
    return rest;
}

// Names under the reserved top-level domain "invalid" never resolve, so they are not looked up: the
// packaged addresses use it, and a lookup that a slow or absent resolver lets run into its time-out
// would otherwise turn "offline" into a time-out error.
bool NeverResolves(const std::string& host) {
    constexpr std::string_view kSuffix = ".invalid";
    return host == "invalid" || (host.size() > kSuffix.size() &&
                                 host.compare(host.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0);
}

}  // namespace

void HttpTask::Finish(HttpResponse response) {
    // The response must be in place before the release store: a thread that sees `Done()` true
    // through the acquire load then also sees the whole response.
    response_ = std::move(response);
    done_.store(true, std::memory_order_release);
}

HttpsClient::HttpsClient(HttpsClientOptions options) : options_(std::move(options)) {
    std::string system;
    if (!options_.systemCaFile.empty() && ReadText(options_.systemCaFile, system)) caBundle_ = system;
    if (!options_.caFile.empty()) {
        std::string extra;
        if (ReadText(options_.caFile, extra)) {
            // Keeps the last line of one bundle and the first line of the next from running
            // together.
            if (!caBundle_.empty() && caBundle_.back() != '\n') caBundle_ += '\n';
            caBundle_ += extra;
        } else {
            eng::Log::Error("HTTPS: cannot read the certificate file {}", options_.caFile);
        }
    }
    // Started last, since the worker reads `caBundle_` and `options_` without the lock.
    worker_ = std::thread([this] { Run(); });
}

HttpsClient::~HttpsClient() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the worker cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    abort_.store(true);
    wake_.notify_all();
    worker_.join();
    // The worker has ended, so it no longer shares the queue; finishing the leftovers releases
    // anyone still waiting for `Done()`.
    for (auto& task : queue_) {
        HttpResponse r;
        r.error = "the request was cancelled";
        task->Finish(std::move(r));
    }
}

std::shared_ptr<HttpTask> HttpsClient::Send(HttpRequest request) {
    auto task = std::make_shared<HttpTask>(std::move(request));
    std::string why = Malformed(task->Request(), options_.dataDir);
    if (!why.empty()) {
        eng::Log::Error("HTTPS: refused {}: {}", task->Request().url, why);
        HttpResponse r;
        r.error = why;
        task->Finish(std::move(r));
        return task;
    }
    if (NeverResolves(HostOf(task->Request().url))) {
        HttpResponse r;
        r.error = "the server's name did not resolve";
        r.hostNotFound = true;
        task->Finish(std::move(r));
        return task;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(task);
    }
    wake_.notify_one();
    return task;
}

size_t HttpsClient::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + running_;
}

bool HttpsClient::WaitIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, limit, [this] { return queue_.empty() && running_ == 0; });
}

void HttpsClient::Run() {
    for (;;) {
        std::shared_ptr<HttpTask> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Tested before the queue is, so shutdown leaves waiting requests to the destructor.
            if (stopping_) {
                // Picture decoding may have left SDL's per-thread error text on this thread.
                SDL_TLSCleanup();
                return;
            }
            task = queue_.front();
            queue_.pop_front();
            // Counted under the same lock as the removal, so `Pending` and `WaitIdle` never find
            // the request in neither place.
            ++running_;
        }
        HttpResponse response = RunTransfer(task->Request(), caBundle_, options_.dataDir, abort_);
        // A name that does not resolve is the ordinary offline case (and the default addresses' lot).
        if (!response.ok && response.hostNotFound)
            eng::Log::Info("HTTPS: {} failed: {}", task->Request().url, response.error);
        else if (!response.ok)
            eng::Log::Warning("HTTPS: {} failed: {}", task->Request().url, response.error);
        // Finished before `running_` drops, so when `WaitIdle` returns true the tasks the worker
        // took are done.
        task->Finish(std::move(response));
        {
            std::lock_guard lock(mutex_);
            --running_;
        }
        idle_.notify_all();
    }
}

}  // namespace plat
