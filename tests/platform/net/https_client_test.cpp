// The HTTPS client against a local HTTPS server with a certificate made for the test.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/log.h"
#include "platform/net/https_client.h"
#include "platform/test_tls.h"
#include "support/engine_fixture.h"

namespace plat {
namespace {

using namespace std::chrono_literals;

// Sends requests through HttpsClient to a TLS server on this machine and checks the HttpResponse
// that comes back. The suite makes two certificates up front; SetUp then builds a fresh server,
// adds its routes and starts it. A test takes a request from Get, changes the fields it cares
// about and usually passes it to Fetch, which waits for the client to go idle before it reads the
// response. Route handlers run on the server's threads, so leaving_ and streamed_, which they
// share with the test's own thread, are atomic.
constexpr char kSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='4'><rect width='8' height='4' fill='#ff0000'/>"
    "</svg>";

class HttpsClientTest : public ::testing::Test {
protected:
    // HttpsFailureTest inherits this, so it runs once per suite: the second run makes a new folder
    // and overwrites the same static certificates. The folder must last as long as the suite,
    // because clients are given the certificate as a file path.
    static void SetUpTestSuite() {
        dir_ = new eng::test::TempDir();
        cert_ = test::MakeCertificate(dir_->Path(), "server");
        stranger_ = test::MakeCertificate(dir_->Path(), "stranger");
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }

    void SetUp() override {
        // A fatal failure here skips the test body, but TearDown still runs; server_ is then null
        // and resetting it does nothing.
        ASSERT_FALSE(cert_.certFile.empty()) << "openssl could not make a test certificate";
        server_ = std::make_unique<test::LocalHttpsServer>(cert_);
        auto& s = server_->Server();
        s.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        s.Get("/500", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        s.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Waits up to 300 x 10 ms = 3 s, well past the 0.5 s limit used in the failure cases.
            // Checking leaving_ on each turn lets the handler end about 10 ms after TearDown
            // begins.
            for (int i = 0; i < 300 && !leaving_; ++i) std::this_thread::sleep_for(10ms);
            res.set_content("late", "text/plain");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // One byte over the limit; /exact sits right on it, so the two routes pin the boundary
            // from both sides.
            res.set_content(std::string(kSettingsBodyLimit + 1, 'x'), "text/plain");
        });
        s.Get("/exact", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(kSettingsBodyLimit, 'x'), "text/plain");
        });
        // No length announced: the limit must hold while the chunks stream in.
        s.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
            // The server calls this again for each chunk until it returns false. The 64 MiB cap
            // ends the stream after about 1024 chunks of 64 KiB, even with a client that keeps
            // reading. A chunk is counted before it is written, so streamed_ also includes the one
            // whose write fails.
            res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                std::string chunk(64 * 1024, 'y');
                streamed_ += chunk.size();
                return !leaving_ && streamed_ < 64u * 1024 * 1024 && sink.write(chunk.data(), chunk.size());
            });
        });
        s.Get("/to-http", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://127.0.0.1:" + std::to_string(server_->Port()) + "/ok");
        });
        s.Get("/to-https", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(server_->Url("/ok"));
        });
        s.Get("/picture", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kSvg, "image/svg+xml");
        });
        s.Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
            posted_ = req.body;
            res.status = 204;
        });
        server_->Start();
    }
    void TearDown() override {
        // Must come before the reset, so that handlers still sleeping or streaming finish early
        // instead of running their full length while the server goes down.
        leaving_ = true;
        server_.reset();
    }

    // A client that trusts only the test certificate (the system's set is left out on purpose).
    std::unique_ptr<HttpsClient> Client(const std::string& caFile = cert_.certFile) {
        HttpsClientOptions o;
        o.dataDir = data_.Path();
        o.caFile = caFile;
        o.systemCaFile = "";
        return std::make_unique<HttpsClient>(o);
    }

    // Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    // The 20 s wait is longer than the 5 s timeout set by Get, so a request should end by its own
    // timeout first.
    HttpResponse Fetch(HttpsClient& client, HttpRequest r) {
        auto task = client.Send(std::move(r));
        EXPECT_TRUE(client.WaitIdle(20s));
        EXPECT_TRUE(task->Done());
        return task->Response();
    }
    // Builds a request without sending it. The size limit, target and method keep their defaults
    // unless the test changes them.
    HttpRequest Get(const std::string& path) {
        HttpRequest r;
        r.url = server_->Url(path);
        r.timeoutSeconds = 5;
        return r;
    }

    static inline eng::test::TempDir* dir_ = nullptr;
    static inline test::TestCertificate cert_;
    static inline test::TestCertificate stranger_;
    // A new folder for each test, so a file downloaded by one cannot satisfy the checks of
    // another.
    eng::test::TempDir data_;
    std::unique_ptr<test::LocalHttpsServer> server_;
    std::atomic<bool> leaving_{false};
    std::atomic<size_t> streamed_{0};
    std::string posted_;
    eng::LogCapture log_;
};

TEST_F(HttpsClientTest, FetchesABodyIntoMemory) {
    auto client = Client();
    HttpResponse r = Fetch(*client, Get("/ok"));
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "hello");
}

struct FailureCase {
    const char* name;
    const char* path;
    const char* error;
};

// gtest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class HttpsFailureTest : public HttpsClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpsFailureTest, IsReportedAsAFailure) {
    auto client = Client();
    HttpRequest r = Get(GetParam().path);
    // Shorter than the 3 s that /slow takes, so that case ends by timeout. The other cases share
    // the limit and have to fail for their own reason within it.
    r.timeoutSeconds = 0.5;
    HttpResponse res = Fetch(*client, r);
    EXPECT_FALSE(res.ok);
    // A failure hands over no partial data: neither the "broken" text sent with the 500 nor the
    // chunks read before the limit was hit.
    EXPECT_TRUE(res.body.empty());
    EXPECT_NE(res.error.find(GetParam().error), std::string::npos) << res.error;
}

// The last argument turns the case name into the test's suffix, as in
// IsReportedAsAFailure/TimeOut, so names must be unique and made of characters gtest accepts.
INSTANTIATE_TEST_SUITE_P(Https, HttpsFailureTest,
                         ::testing::Values(FailureCase{"ServerError", "/500", "answered 500"},
                                           FailureCase{"TimeOut", "/slow", "timed out"},
                                           FailureCase{"OverLimit", "/big", "size limit"},
                                           FailureCase{"OverLimitWhileStreaming", "/endless", "size limit"},
                                           FailureCase{"EmptyBody", "/empty", "empty"},
                                           FailureCase{"RedirectToHttp", "/to-http", "left https"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpsClientTest, StreamingBodyStopsNearTheLimitInsteadOfReadingItAll) {
    auto client = Client();
    HttpResponse r = Fetch(*client, Get("/endless"));
    EXPECT_FALSE(r.ok);
    // 8 MiB is 128 chunks, against the 64 MiB the route would send. The bound is loose because
    // chunks sitting in socket buffers count as streamed although the client has not read them.
    EXPECT_LT(streamed_.load(), 8u * 1024 * 1024);
}

TEST_F(HttpsClientTest, BodyOfExactlyTheLimitIsAccepted) {
    auto client = Client();
    HttpResponse r = Fetch(*client, Get("/exact"));
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.body.size(), kSettingsBodyLimit);
}

TEST_F(HttpsClientTest, FollowsRedirectsThatStayOnHttps) {
    auto client = Client();
    HttpResponse r = Fetch(*client, Get("/to-https"));
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.body, "hello");
}

TEST_F(HttpsClientTest, CertificateTheClientDoesNotTrustIsRefused) {
    // The stranger's certificate is made in the same way as the server's, so a refusal comes from
    // missing trust and not from the certificate's form.
    for (const std::string& ca : {stranger_.certFile, std::string()}) {
        auto client = Client(ca);
        HttpResponse r = Fetch(*client, Get("/ok"));
        EXPECT_FALSE(r.ok) << "trusting: " << ca;
        EXPECT_TRUE(r.body.empty());
    }
}

TEST_F(HttpsClientTest, ExtraCertificatesAreAddedToTheSystemSet) {
    // Sets up its own options because Client() replaces systemCaFile, which has to keep its
    // default here.
    HttpsClientOptions o;
    o.caFile = cert_.certFile;  // the system's bundle stays in
    HttpsClient client(o);
    HttpResponse r = Fetch(client, Get("/ok"));
    EXPECT_TRUE(r.ok) << r.error;
}

TEST_F(HttpsClientTest, MalformedRequestsAreRefusedBeforeAnyTransfer) {
    auto client = Client();
    // Five copies of a request that would succeed, each then spoilt in one respect, so a refusal
    // can be put down to that change.
    std::vector<HttpRequest> bad(5, Get("/ok"));
    bad[0].url = "http://127.0.0.1:" + std::to_string(server_->Port()) + "/ok";
    bad[1].timeoutSeconds = std::numeric_limits<double>::quiet_NaN();
    bad[2].maxBytes = 0;
    bad[3].target = HttpTarget::File;
    bad[3].fileName = "../outside.txt";
    bad[4].url = "file:///etc/passwd";
    for (auto& r : bad) {
        auto task = client->Send(r);
        // Checked straight after Send with no wait, so the refusal has to be decided inside Send
        // itself.
        ASSERT_TRUE(task->Done()) << r.url;
        EXPECT_FALSE(task->Response().ok);
    }
    EXPECT_TRUE(log_.Contains("HTTPS: refused"));
    // "../outside.txt" taken relative to the data folder would land in its parent, which is where
    // this looks.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data_.Path()).parent_path() / "outside.txt"));
}

// Addresses on the reserved domain "invalid" (the packaged defaults) fail at once as not resolving, whatever
// the machine's resolver would do with them.
TEST_F(HttpsClientTest, AddressesOnTheReservedInvalidDomainFailAtOnceAsNotResolving) {
    auto client = Client();
    // The spellings differ in what must be ignored to find the host's last label: a user part,
    // capitals, a trailing dot, a port, a missing path, and a query directly after the host.
    for (const char* url :
         {"https://settings.pomelia.invalid/a.txt", "https://USER@Promo.Pomelia.INVALID.:443/x",
          "https://invalid/", "https://a.invalid?q=1"}) {
        HttpRequest r;
        r.url = url;
        auto task = client->Send(r);
        ASSERT_TRUE(task->Done()) << url << " needs no lookup";
        EXPECT_FALSE(task->Response().ok) << url;
        EXPECT_TRUE(task->Response().hostNotFound) << url;
        EXPECT_EQ(task->Response().error, "the server's name did not resolve") << url;
    }
}

TEST_F(HttpsClientTest, DownloadsToAFileInsideTheDataFolder) {
    auto client = Client();
    HttpRequest r = Get("/ok");
    r.target = HttpTarget::File;
    // The data folder starts out empty, so the client has to create "icons" before it can write
    // the file.
    r.fileName = "icons/first.txt";
    HttpResponse res = Fetch(*client, r);
    ASSERT_TRUE(res.ok) << res.error;
    EXPECT_EQ(res.filePath, data_.Path() + "/icons/first.txt");
    std::ifstream in(res.filePath);
    // Reads the whole file; {} is the end-of-stream iterator, and the extra parentheses keep the
    // line from being parsed as a function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "hello");
}

TEST_F(HttpsClientTest, FailedFileDownloadLeavesTheEarlierFileAndNoPart) {
    auto client = Client();
    std::string path = data_.Path() + "/result.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // download starts.
    std::ofstream(path) << "earlier";
    HttpRequest r = Get("/big");
    r.target = HttpTarget::File;
    r.fileName = "result.txt";
    EXPECT_FALSE(Fetch(*client, r).ok);
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "earlier");
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST_F(HttpsClientTest, DecodesAPicture) {
    auto client = Client();
    HttpRequest r = Get("/picture");
    r.target = HttpTarget::Picture;
    r.maxBytes = kPictureBodyLimit;
    HttpResponse res = Fetch(*client, r);
    ASSERT_TRUE(res.ok) << res.error;
    EXPECT_EQ(res.picture.width, 8);
    EXPECT_EQ(res.picture.height, 4);
    // 8 x 4 pixels of 4 bytes make 128 bytes. This is an ASSERT because the next checks index into
    // the buffer.
    ASSERT_EQ(res.picture.rgba.size(), 8u * 4 * 4);
    EXPECT_EQ(res.picture.rgba[0], 255);  // red
    EXPECT_EQ(res.picture.rgba[1], 0);

    // "hello" transfers without trouble but is no picture, so ok must cover decoding as well as
    // the transfer.
    HttpResponse notPicture = Fetch(*client, [&] {
        HttpRequest t = Get("/ok");
        t.target = HttpTarget::Picture;
        return t;
    }());
    EXPECT_FALSE(notPicture.ok);
}

TEST_F(HttpsClientTest, PostsABodyAndAcceptsNoContentWhenAllowed) {
    auto client = Client();
    HttpRequest r = Get("/collect");
    r.method = "POST";
    r.body = "{\"a\":1}";
    // Without this an empty body counts as a failure, as the EmptyBody case shows, and a 204
    // answer carries none.
    r.allowEmptyBody = true;
    HttpResponse res = Fetch(*client, r);
    EXPECT_TRUE(res.ok) << res.error;
    EXPECT_EQ(res.status, 204);
    EXPECT_EQ(posted_, "{\"a\":1}");
}

// Has no behaviour of its own; it gives the routine a component to run on.
class Host : public eng::Component {};

// Both pointers are taken by value so that the coroutine's frame keeps its own copies. The frame
// outlives the call that starts it, and a reference to a temporary would dangle after the first
// suspension.
eng::Routine FetchInRoutine(std::shared_ptr<HttpTask> task, std::shared_ptr<std::string> out) {
    co_await AwaitHttp(task);
    *out = task->Response().body;
}

TEST_F(HttpsClientTest, RoutineWaitsFrameByFrameForTheResult) {
    eng::test::EngineHarness h;
    auto client = Client();
    auto task = client->Send(Get("/ok"));
    auto out = std::make_shared<std::string>();
    Host* host = h.engine().CreateObject("host")->Add<Host>();
    host->StartRoutine(FetchInRoutine(task, out));
    // The harness can run frames faster than a real transfer completes, so each turn also sleeps:
    // 2000 x 2 ms allows at least 4 s of real time, and the loop stops as soon as the body
    // arrives.
    for (int f = 0; f < 2000 && out->empty(); ++f) {
        h.Frames(1);
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(*out, "hello");
}

TEST_F(HttpsClientTest, ClosingTheClientCancelsWhatIsInFlight) {
    auto client = Client();
    HttpRequest slow = Get("/slow");
    slow.timeoutSeconds = 60;
    auto first = client->Send(slow);
    auto second = client->Send(slow);
    // Gives both transfers time to get under way, so that the reset meets them in flight.
    std::this_thread::sleep_for(50ms);
    auto start = std::chrono::steady_clock::now();
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    ASSERT_TRUE(first->Done());
    ASSERT_TRUE(second->Done());
    // /slow would answer "late" after about 3 s, inside the 5 s bound, so these last two checks
    // are what tell a cancelled transfer from one that was waited for. The tasks are shared and
    // can still be read once the client is gone.
    EXPECT_FALSE(first->Response().ok);
    EXPECT_FALSE(second->Response().ok);
}

}  // namespace
}  // namespace plat
