// A writer process killed at random moments while it saves: every save it acknowledged must survive.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/store/store.h"
#include "engine/store/store_test_files.h"

namespace eng {
namespace {

using test::AsideFiles;
using test::StoreFolder;

constexpr int kRuns = 20;
constexpr const char* kIntKeys[] = {"counter", "level", "gems", "coins"};
constexpr int kMinRunMs = 2;
constexpr int kMaxRunMs = 50;
// Only a safety net against a writer that never gets going; a healthy one acknowledges in milliseconds.
constexpr auto kFirstAckLimit = std::chrono::seconds(30);

// Exit codes of a writer that could not do its job (seen only when it ends before it is killed).
enum WriterExit { kNotPersistent = 3, kSaveFailed = 4, kPipeFailed = 5 };

// The child: each round writes one counter value into every key, saves, then acknowledges the counter.
[[noreturn]] void RunWriter(const std::string& file, int ackFd) {
    auto store = Store::Open(file);
    if (!store->IsPersistent()) _exit(kNotPersistent);
    int counter = store->GetInt("counter");
    for (;;) {
        ++counter;
        for (const char* key : kIntKeys) store->SetInt(key, counter);
        store->SetFloat("volume", static_cast<float>(counter));
        store->SetString("name", "player " + std::to_string(counter));
        if (!store->Save()) _exit(kSaveFailed);
        if (write(ackFd, &counter, sizeof counter) != static_cast<ssize_t>(sizeof counter))
            _exit(kPipeFailed);
    }
}

// Reads acknowledged counters from the pipe; writes of one int are atomic, partial reads are kept.
class AckReader {
public:
    explicit AckReader(int fd) : fd_(fd) {}
    // Waits up to `timeout` for data and reads what there is. False at end of file or on error.
    bool Poll(std::chrono::milliseconds timeout) {
        pollfd p{fd_, POLLIN, 0};
        int ready = poll(&p, 1, static_cast<int>(timeout.count()));
        if (ready <= 0) return ready == 0;
        return ReadSome();
    }
    // Reads until the writer's end is closed (the writer is dead).
    void Drain() {
        while (ReadSome()) {
        }
    }
    int count() const { return count_; }
    int last() const { return last_; }

private:
    bool ReadSome() {
        char chunk[4096];
        ssize_t n = read(fd_, chunk, sizeof chunk);
        if (n <= 0) return false;
        buffer_.insert(buffer_.end(), chunk, chunk + n);
        size_t used = 0;
        for (; used + sizeof(int) <= buffer_.size(); used += sizeof(int)) {
            std::memcpy(&last_, buffer_.data() + used, sizeof(int));
            ++count_;
        }
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(used));
        return true;
    }

    int fd_;
    std::vector<char> buffer_;
    int count_ = 0;
    int last_ = 0;
};

TEST(StoreCrash, KilledWriterLosesNoAcknowledgedSave) {
    StoreFolder folder;
    const std::string file = folder.File("prefs.db");
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> runMs(kMinRunMs, kMaxRunMs);
    int lastAck = 0;

    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            RunWriter(file, fds[1]);
        }
        close(fds[1]);
        AckReader acks(fds[0]);

        // First make sure the writer has committed at least once, then let it run a random while.
        auto firstAckDeadline = std::chrono::steady_clock::now() + kFirstAckLimit;
        bool open = true;
        while (open && acks.count() == 0 && std::chrono::steady_clock::now() < firstAckDeadline)
            open = acks.Poll(std::chrono::milliseconds(100));
        auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(runMs(rng));
        while (open && std::chrono::steady_clock::now() < killAt) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                killAt - std::chrono::steady_clock::now());
            open = acks.Poll(std::max(left, std::chrono::milliseconds(0)));
        }
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        acks.Drain();
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with code " << WEXITSTATUS(status);
        ASSERT_GT(acks.count(), 0) << "the writer never acknowledged a save";
        ASSERT_GT(acks.last(), lastAck);
        lastAck = acks.last();

        LogCapture log;
        auto store = Store::Open(file);
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_TRUE(AsideFiles(folder.Path(), "prefs.db").empty());
        // The newest save on disk is the last acknowledged one, or the one the kill cut off after its commit.
        int saved = store->GetInt("counter", -1);
        EXPECT_GE(saved, lastAck);
        EXPECT_LE(saved, lastAck + 1);
        for (const char* key : kIntKeys) EXPECT_EQ(store->GetInt(key, -1), saved) << key;
        EXPECT_EQ(store->GetFloat("volume", -1.0f), static_cast<float>(saved));
        EXPECT_EQ(store->GetString("name"), "player " + std::to_string(saved));
        EXPECT_EQ(store->Entries().size(), std::size(kIntKeys) + 2);
        lastAck = saved;  // the next writer continues from what is on disk
    }
}

}  // namespace
}  // namespace eng
