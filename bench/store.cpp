// The cost of Store::Save(): one commit to a WAL database in /tmp after 1 and after 20 changed keys.
#include <benchmark/benchmark.h>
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

}  // namespace
