// Analytics lines on disk, their rotation, and batches kept until the collector accepts them.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/log.h"
#include "platform/analytics/analytics_uploader.h"
#include "platform/analytics/analytics_writer.h"
#include "platform/test_tls.h"
#include "support/engine_fixture.h"

namespace plat {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Checks the path of an analytics event from the writer to disk and from there to a collector. The
// writer tests read the files back through ReadLines, which parses each line as JSON and so throws
// on a line that was cut or split. The uploader tests let a writer fill the outbox and run upload
// rounds against a local HTTPS server that stores the batches it accepts. Time is an argument of
// each round and the writer's clock is fixed, so neither retries nor timestamps depend on the real
// time.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// The fixed session and clock let a test compare those fields with exact strings.
AnalyticsOptions Options(const std::string& dir) {
    AnalyticsOptions o;
    o.dataDir = dir;
    o.sessionId = "s1";
    o.utcNow = [] { return eng::DateTime(2026, 6, 15, 12, 30, 5, 0, eng::DateTimeKind::Utc); };
    return o;
}

TEST(AnalyticsWriter, WritesOneJsonLinePerEvent) {
    eng::test::TempDir dir;
    AnalyticsWriter w(Options(dir.Path()));
    ASSERT_TRUE(w.Write("Gameflow", {{"level", int64_t{3}}, {"status", std::string("Win")}, {"vip", true}}));
    // The quote and the line break must be escaped: a raw line break would split the event over
    // two lines and ReadLines could parse neither.
    ASSERT_TRUE(w.Write("Languages", {{"language", std::string("Ger\"man\n")}}));
    auto lines = ReadLines(dir.Path() + "/analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "Gameflow");
    EXPECT_EQ(lines[0]["params"]["level"], 3);
    EXPECT_EQ(lines[0]["params"]["status"], "Win");
    EXPECT_EQ(lines[0]["params"]["vip"], true);
    // The fraction is written with seven digits even when it is zero.
    EXPECT_EQ(lines[0]["time"], "2026-06-15T12:30:05.0000000Z");
    EXPECT_EQ(lines[0]["session"], "s1");
    EXPECT_EQ(lines[1]["params"]["language"], "Ger\"man\n");
    EXPECT_FALSE(fs::exists(dir.Path() + "/analytics-outbox.jsonl")) << "no collector, no outbox";
}

TEST(AnalyticsWriter, RefusesNamelessEventsAndNumbersThatAreNotFinite) {
    eng::test::TempDir dir;
    eng::LogCapture log;
    AnalyticsWriter w(Options(dir.Path()));
    EXPECT_FALSE(w.Write(""));
    // JSON has no way to write infinity, so the whole event is refused rather than written with a
    // broken value.
    EXPECT_FALSE(w.Write("Retention", {{"days", std::numeric_limits<double>::infinity()}}));
    EXPECT_TRUE(log.Contains("without a name"));
    EXPECT_TRUE(log.Contains("not a finite number"));
    // A refused event must not even create the file.
    EXPECT_FALSE(fs::exists(dir.Path() + "/analytics.jsonl"));
}

TEST(AnalyticsWriter, RotatesAtTheSizeLimitKeepingEveryLineWhole) {
    eng::test::TempDir dir;
    AnalyticsOptions o = Options(dir.Path());
    // The ten events together need more than 400 bytes, so the writer has to rotate at least once.
    o.maxFileBytes = 400;
    AnalyticsWriter w(o);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(w.Write("Gameflow", {{"i", int64_t{i}}}));
    EXPECT_LE(fs::file_size(dir.Path() + "/analytics.jsonl"), 400u);
    auto rotated = ReadLines(dir.Path() + "/analytics.1.jsonl");
    auto current = ReadLines(dir.Path() + "/analytics.jsonl");
    // The check has to stop the test here, because back() on an empty vector is undefined.
    ASSERT_FALSE(rotated.empty());
    EXPECT_EQ(current.back()["params"]["i"], 9);
    // Numbers must run on across the two files: if the rotated one ends with event 7, the current
    // one starts with 8. That shows that no event is lost or doubled where the files meet.
    EXPECT_EQ(rotated.back()["params"]["i"].get<int>() + 1, current.front()["params"]["i"].get<int>());
}

TEST(AnalyticsWriter, SessionIdsDiffer) {
    EXPECT_NE(NewSessionId(), NewSessionId());
    EXPECT_EQ(NewSessionId().size(), 32u);
}

// Sets up a collector on a local HTTPS server and a client that accepts its certificate. The
// handler runs on a server thread, so it takes mutex_ before it touches refuse_ or batches_.
// Writer and Uploader share the data directory, which is the only link between them.
class AnalyticsUploaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        cert_ = test::MakeCertificate(certs_.Path(), "server");
        ASSERT_FALSE(cert_.certFile.empty());
        server_ = std::make_unique<test::LocalHttpsServer>(cert_);
        server_->Server().Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            // A refused batch is not recorded, so batches_ holds just what the collector accepted.
            if (refuse_) {
                res.status = 503;
                res.set_content("busy", "text/plain");
                return;
            }
            batches_.push_back(nlohmann::json::parse(req.body));
            res.status = 204;
        });
        server_->Start();
        HttpsClientOptions o;
        // The certificate was made for this test, so the client has to be told to accept it.
        o.caFile = cert_.certFile;
        o.systemCaFile = "";
        http_ = std::make_shared<HttpsClient>(o);
    }

    AnalyticsWriter Writer() {
        AnalyticsOptions o = Options(data_.Path());
        // Without this the writer keeps only the local log and the uploader would find nothing to
        // send.
        o.outbox = true;
        return AnalyticsWriter(o);
    }
    AnalyticsUploader Uploader() {
        AnalyticsUploaderOptions o;
        o.dataDir = data_.Path();
        o.collectorUrl = server_->Url("/collect");
        o.retrySeconds = 5;
        return AnalyticsUploader(http_, o);
    }
    // Runs one upload round: start, wait for the worker, finish.
    void Round(AnalyticsUploader& up, double now) {
        // Both calls get the same time, so a round cannot use up any of the retry wait by itself.
        up.Update(now);
        http_->WaitIdle(10s);
        up.Update(now);
    }

    eng::test::TempDir certs_, data_;
    test::TestCertificate cert_;
    std::unique_ptr<test::LocalHttpsServer> server_;
    std::shared_ptr<HttpsClient> http_;
    std::mutex mutex_;
    bool refuse_ = false;
    std::vector<nlohmann::json> batches_;
    eng::LogCapture log_;
};

TEST_F(AnalyticsUploaderTest, AcceptedBatchLeavesTheDisk) {
    AnalyticsWriter w = Writer();
    w.Write("Gameflow", {{"level", int64_t{1}}});
    w.Write("Gameflow", {{"level", int64_t{2}}});
    AnalyticsUploader up = Uploader();
    Round(up, 0);
    // The handler fills batches_ on its own thread, hence the lock before reading it.
    std::lock_guard lock(mutex_);
    ASSERT_EQ(batches_.size(), 1u);
    // Both events travel in one batch, in the order in which they were written.
    ASSERT_EQ(batches_[0].size(), 2u);
    EXPECT_EQ(batches_[0][1]["params"]["level"], 2);
    EXPECT_FALSE(fs::exists(data_.Path() + "/analytics-sending.jsonl"));
    EXPECT_FALSE(fs::exists(data_.Path() + "/analytics-outbox.jsonl"));
    EXPECT_TRUE(fs::exists(data_.Path() + "/analytics.jsonl")) << "the local log stays";
}

TEST_F(AnalyticsUploaderTest, RefusedBatchStaysOnDiskAndIsSentAgainLater) {
    AnalyticsWriter w = Writer();
    w.Write("Gameflow", {{"level", int64_t{1}}});
    AnalyticsUploader up = Uploader();
    refuse_ = true;
    Round(up, 0);
    EXPECT_TRUE(fs::exists(data_.Path() + "/analytics-sending.jsonl"));
    w.Write("Gameflow", {{"level", int64_t{2}}});  // goes to the outbox, after the waiting batch
    refuse_ = false;
    Round(up, 1);  // too early for a retry
    EXPECT_TRUE(batches_.empty());
    // The refusal came at 0 and the wait is 5 seconds, so the round at 1 sends nothing and the one
    // at 6 sends the first batch again. The event written meanwhile follows in the round at 100,
    // as a batch of its own.
    Round(up, 6);
    Round(up, 100);
    std::lock_guard lock(mutex_);
    ASSERT_EQ(batches_.size(), 2u);
    EXPECT_EQ(batches_[0][0]["params"]["level"], 1);
    EXPECT_EQ(batches_[1][0]["params"]["level"], 2);
}

TEST_F(AnalyticsUploaderTest, BatchLeftByAnEarlierRunIsSentFirst) {
    {
        // The writer lives in its own block so that it is gone before its outbox is renamed.
        AnalyticsWriter w = Writer();
        w.Write("Retention", {{"day", int64_t{1}}});
    }
    // Gives the disk the look of a run that had set its batch aside for sending and ended before
    // the collector accepted it.
    fs::rename(data_.Path() + "/analytics-outbox.jsonl", data_.Path() + "/analytics-sending.jsonl");
    std::ofstream(data_.Path() + "/analytics-sending.jsonl", std::ios::app) << "{\"name\":\"cut";  // a crash
    AnalyticsUploader up = Uploader();
    Round(up, 0);
    std::lock_guard lock(mutex_);
    ASSERT_EQ(batches_.size(), 1u);
    // The half line is dropped without taking the whole line before it along, and without blocking
    // the batch.
    ASSERT_EQ(batches_[0].size(), 1u) << "the line cut short is skipped";
    EXPECT_EQ(batches_[0][0]["name"], "Retention");
}

}  // namespace
}  // namespace plat
