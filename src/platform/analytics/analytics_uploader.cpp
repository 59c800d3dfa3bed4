/*
 * Moves analytics events from the outbox file to the collector, one batch at a time. Update is a
 * small state machine: with a task in flight it waits for the answer, otherwise it starts a batch
 * once nextAt_ has passed. The sending file is the record of an unconfirmed batch, so it outlives
 * failures and restarts.
 */
#include "platform/analytics/analytics_uploader.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "platform/analytics/analytics_writer.h"

namespace plat {
namespace fs = std::filesystem;

AnalyticsUploader::AnalyticsUploader(std::shared_ptr<HttpsClient> http, AnalyticsUploaderOptions options)
    : http_(std::move(http)), options_(std::move(options)) {}

void AnalyticsUploader::Update(double realNow) {
    if (options_.collectorUrl.empty() || !http_) return;
    if (task_) {
        if (!task_->Done()) return;
        fs::path sending = fs::path(options_.dataDir) / kAnalyticsSending;
        std::error_code ec;
        if (task_->Response().ok) {
            fs::remove(sending, ec);
            nextAt_ = realNow + options_.batchSeconds;
        } else {
            eng::Log::Warning("Analytics: the collector did not take the batch; it stays on disk");
            nextAt_ = realNow + options_.retrySeconds;
        }
        task_.reset();
        return;
    }
    if (realNow < nextAt_) return;
    if (!StartBatch()) nextAt_ = realNow + options_.batchSeconds;
}

bool AnalyticsUploader::StartBatch() {
    fs::path dir(options_.dataDir);
    fs::path sending = dir / kAnalyticsSending;
    fs::path outbox = dir / kAnalyticsOutbox;
    std::error_code ec;
    // A sending file that already exists is an unconfirmed batch and goes first; renaming the
    // outbox over it would lose those events. After the rename the writer's next append creates a
    // new outbox.
    if (!fs::exists(sending, ec)) {
        if (!fs::exists(outbox, ec) || fs::file_size(outbox, ec) == 0) return false;
        fs::rename(outbox, sending, ec);
        if (ec) return false;
    }
    std::ifstream in(sending, std::ios::binary);
    nlohmann::json batch = nlohmann::json::array();
    std::string line;
    while (std::getline(in, line)) {
        // Parsing with exceptions off yields a discarded value for a bad line, so one broken line
        // does not cost the rest.
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded() || !event.is_object()) continue;  // a line cut short by a crash
        batch.push_back(std::move(event));
    }
    // A file without a single usable line is removed, or it would keep the outbox from being sent.
    if (batch.empty()) {
        fs::remove(sending, ec);
        return false;
    }
    HttpRequest r;
    r.url = options_.collectorUrl;
    r.method = "POST";
    r.body = batch.dump();
    r.allowEmptyBody = true;
    r.timeoutSeconds = options_.timeoutSeconds;
    r.maxBytes = 64 * 1024;
    task_ = http_->Send(std::move(r));
    return true;
}

}  // namespace plat
