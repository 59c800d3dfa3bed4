// Store::Open: a store file that SQLite reports as damaged or not a database is moved aside and a fresh
// one started, so that the game always starts. A file that merely cannot be written is never moved or
// replaced: it is read, and saves are retried until it can be written. When no file can be used at
// all, the store lives in memory for the session.
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/store/store.h"
#include "engine/store/store_db.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

// SQLite's companion files of a database in WAL mode.
constexpr const char* kSideSuffixes[] = {"-wal", "-shm"};
constexpr int kMaxAsideAttempts = 100;

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

std::string LocalStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name "<file>.corrupt-<stamp>" (with "-2", "-3"… when taken) that neither it nor its side files use.
std::optional<std::string> AsideName(const std::string& file) {
    std::string base = file + ".corrupt-" + LocalStamp();
    for (int n = 1; n <= kMaxAsideAttempts; ++n) {
        std::string name = n == 1 ? base : base + "-" + std::to_string(n);
        bool taken = Exists(name);
        for (const char* suffix : kSideSuffixes) taken = taken || Exists(name + suffix);
        if (!taken) return name;
    }
    return std::nullopt;
}

// Renames the database and its side files to `aside`. The main file goes first: if that fails, the
// side files stay with it.
bool MoveAside(const std::string& file, const std::string& aside, std::string& error) {
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (const char* suffix : kSideSuffixes) {
        if (!Exists(file + suffix)) continue;
        fs::rename(file + suffix, aside + suffix, ec);
        if (ec) {
            error = "moved the database but not its " + std::string(suffix) + " file: " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<Store> Store::Open(const std::string& path) {
    // An absolute name keeps SQLite from reading the path as a URI or as ":memory:".
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    std::string file = ec ? path : absolute.lexically_normal().string();

    if (path.empty() || fs::path(file).filename().empty() || fs::is_directory(file, ec)) {
        Log::Error("Store path \"{}\" does not name a file; this session keeps its values in memory only.",
                   path);
        return InMemory();
    }

    std::string folderError;
    fs::path folder = fs::path(file).parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) folderError = "; its folder cannot be created: " + ec.message();
    }

    std::error_code sizeError;
    const bool wasEmpty = Exists(file) && fs::file_size(file, sizeError) == 0 && !sizeError;

    StoreDb::Opened opened = StoreDb::OpenFile(file);
    if (opened.db) {
        if (wasEmpty && opened.values.empty())
            Log::Error("Store {} was an empty file; started a fresh store in it.", file);
        return std::unique_ptr<Store>(new Store(file, std::move(opened.db), std::move(opened.values)));
    }

    switch (opened.failure) {
        case OpenFailure::Locked:
            Log::Error(
                "Store {} is locked by another program ({}); it was left as it is and this session keeps "
                "its values in memory only.",
                file, opened.error);
            return InMemory();
        case OpenFailure::CannotWrite: {
            if (!Exists(file)) break;
            Log::Error(
                "Store {} cannot be written ({}); it was left as it is, this session plays on with the {} "
                "value(s) read from it and saving is retried.",
                file, opened.error, opened.values.size());
            std::unique_ptr<Store> store(new Store(file, nullptr, std::move(opened.values)));
            // That line reports the failure: saves that fail the same way stay quiet.
            store->failedSaves_ = 1;
            store->retryAt_ = std::chrono::steady_clock::now();
            return store;
        }
        case OpenFailure::CannotRead:
            if (!Exists(file)) break;
            Log::Error(
                "Store {} can be neither written nor read ({}); it was left as it is and this session "
                "keeps its values in memory only.",
                file, opened.error);
            return InMemory();
        case OpenFailure::None:
        case OpenFailure::NotAStore:
            break;
    }
    if (!Exists(file)) {
        Log::Error("Store {} cannot be created ({}{}); this session keeps its values in memory only.", file,
                   opened.error, folderError);
        return InMemory();
    }

    std::optional<std::string> aside = AsideName(file);
    std::string moveError = "no free name to move it to";
    if (!aside || !MoveAside(file, *aside, moveError)) {
        Log::Error(
            "Store {} was unreadable ({}) and could not be moved aside ({}); this session keeps its "
            "values in memory only.",
            file, opened.error, moveError);
        return InMemory();
    }

    StoreDb::Opened fresh = StoreDb::OpenFileForWriting(file);
    if (!fresh.db) {
        Log::Error(
            "Store {} was unreadable ({}); moved it to {}, but a fresh store cannot be created ({}); "
            "this session keeps its values in memory only.",
            file, opened.error, *aside, fresh.error);
        return InMemory();
    }
    Log::Error("Store {} was unreadable ({}); moved it to {} and started a fresh store.", file, opened.error,
               *aside);
    return std::unique_ptr<Store>(new Store(file, std::move(fresh.db), std::move(fresh.values)));
}

}  // namespace eng
