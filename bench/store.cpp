// The cost of Store::Save(): one commit to a WAL database in /tmp after 1 and after 20 changed keys, and
// how long a save stalls the frame while another program holds the write lock (it fails and is retried
// on a later frame).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/store.h"

namespace {

// Keys a store holds besides the ones each save changes, so the table has a realistic size.
constexpr int kResidentKeys = 200;

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pomelia-bench-store-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

void BM_StoreSave(benchmark::State& state) {
    BenchFolder folder;
    if (folder.Path().empty()) {
        state.SkipWithError("cannot make a folder in /tmp");
        return;
    }
    auto store = eng::Store::Open(folder.Path() + "/prefs.db");
    if (!store->IsPersistent()) {
        state.SkipWithError("the store did not open a file");
        return;
    }
    for (int i = 0; i < kResidentKeys; ++i) store->SetString("resident." + std::to_string(i), "value");
    store->Save();

    const int changed = static_cast<int>(state.range(0));
    std::vector<std::string> keys;
    for (int i = 0; i < changed; ++i) keys.push_back("changed." + std::to_string(i));
    int counter = 0;
    for (auto _ : state) {
        ++counter;
        for (const auto& key : keys) store->SetInt(key, counter);
        if (!store->Save()) {
            state.SkipWithError("Save failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * changed);
}
BENCHMARK(BM_StoreSave)->Arg(1)->Arg(20)->ArgName("keys");

void BM_StoreSaveWhileLocked(benchmark::State& state) {
    BenchFolder folder;
    if (folder.Path().empty()) {
        state.SkipWithError("cannot make a folder in /tmp");
        return;
    }
    const std::string file = folder.Path() + "/prefs.db";
    auto store = eng::Store::Open(file);
    for (int i = 0; i < kResidentKeys; ++i) store->SetString("resident." + std::to_string(i), "value");
    store->Save();
    sqlite3* other = nullptr;
    if (sqlite3_open(file.c_str(), &other) != SQLITE_OK ||
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot take the write lock");
        sqlite3_close(other);
        return;
    }
    int counter = 0;
    for (auto _ : state) {
        store->SetInt("Gems", ++counter);
        if (store->Save()) {
            state.SkipWithError("Save succeeded through another program's lock");
            break;
        }
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    if (!store->Save()) state.SkipWithError("the retried save failed after the lock was released");
}
BENCHMARK(BM_StoreSaveWhileLocked)->Unit(benchmark::kMillisecond);

}  // namespace
