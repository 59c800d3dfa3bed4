#pragma once
// The HTTPS client: requests run one after another on a worker thread (libcurl) and are awaited frame
// by frame on the main thread:
//
//   Routine Fetch(std::shared_ptr<plat::HttpsClient> http, ...) {
//       auto task = http->Send({.url = "https://..."});
//       co_await plat::AwaitHttp(task);
//       if (task->Response().ok) ...
//   }
//
// Certificates are always verified (the system's trusted set plus an optional PEM file); only https is
// spoken, redirects included; bodies are limited while they stream in. Nothing here runs a shell.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/routine.h"
#include "platform/net/http_request.h"

namespace plat {

// One request handed to the client. Response() may be read once Done() is true; both on any thread.
class HttpTask {
public:
    explicit HttpTask(HttpRequest request) : request_(std::move(request)) {}
    bool Done() const { return done_.load(std::memory_order_acquire); }
    const HttpResponse& Response() const { return response_; }
    const HttpRequest& Request() const { return request_; }

    // Called once by the worker with the outcome.
    void Finish(HttpResponse response);

private:
    HttpRequest request_;
    HttpResponse response_;
    std::atomic<bool> done_{false};
};

struct HttpsClientOptions {
    // Data folder for HttpTarget::File; empty refuses file downloads.
    std::string dataDir;
    // A PEM file of certificates trusted besides the system's; empty for the system's alone.
    std::string caFile;
    // The system's bundle; tests point this at an empty or missing file to trust only `caFile`.
    std::string systemCaFile = "/etc/ssl/certs/ca-certificates.crt";
};

class HttpsClient {
public:
    explicit HttpsClient(HttpsClientOptions options);
    // Cancels the request in flight, fails the queued ones ("cancelled") and joins the worker.
    ~HttpsClient();
    HttpsClient(const HttpsClient&) = delete;
    HttpsClient& operator=(const HttpsClient&) = delete;

    // Queues `request`. A request that is malformed (not https, a bad file name, limits out of range)
    // comes back already done with ok false and the reason in the log. Main thread.
    std::shared_ptr<HttpTask> Send(HttpRequest request);

    // Requests queued or running.
    size_t Pending() const;
    // Blocks until no request is pending or `limit` of real time has passed; true when idle. The headless
    // tool calls this before each frame so game time never runs ahead of a download.
    bool WaitIdle(std::chrono::milliseconds limit);

private:
    void Run();

    HttpsClientOptions options_;
    std::string caBundle_;  // the system's certificates followed by the extra ones, PEM text
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::shared_ptr<HttpTask>> queue_;
    size_t running_ = 0;
    bool stopping_ = false;
    std::atomic<bool> abort_{false};
    std::thread worker_;
};

// Waits (frame by frame) until `task` is done.
inline eng::WaitAwaiter AwaitHttp(std::shared_ptr<HttpTask> task) {
    return eng::Until([t = std::move(task)] { return !t || t->Done(); });
}

}  // namespace plat
