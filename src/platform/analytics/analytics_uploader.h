#pragma once
// Sends the analytics outbox to the collector: the outbox is moved to "analytics-sending.jsonl", POSTed
// as one JSON array over the HTTPS client, and deleted only once the collector answers 2xx. A batch that
// fails stays on disk and is sent again after `retrySeconds`; a batch left from an earlier run is sent
// first. Main thread; call Update once a frame.

#include <memory>
#include <string>

#include "platform/net/https_client.h"

namespace plat {

inline constexpr char kAnalyticsSending[] = "analytics-sending.jsonl";

struct AnalyticsUploaderOptions {
    std::string dataDir;
    std::string collectorUrl;  // https; empty switches uploads off
    double timeoutSeconds = 10;
    double retrySeconds = 60;  // real seconds between attempts after a failure
    double batchSeconds = 30;  // real seconds between batches while events keep coming
};

class AnalyticsUploader {
public:
    AnalyticsUploader(std::shared_ptr<HttpsClient> http, AnalyticsUploaderOptions options);

    // Starts a batch when one is due and none is in flight, and finishes the one in flight. `realNow` is
    // the real time in seconds.
    void Update(double realNow);
    // Sends at the next Update whatever is waiting, without waiting for the batch interval (pause, quit).
    void FlushSoon() { nextAt_ = 0; }
    bool InFlight() const { return task_ != nullptr; }

private:
    bool StartBatch();

    std::shared_ptr<HttpsClient> http_;
    AnalyticsUploaderOptions options_;
    std::shared_ptr<HttpTask> task_;
    double nextAt_ = 0;
};

}  // namespace plat
