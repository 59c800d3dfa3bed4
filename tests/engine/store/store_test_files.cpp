/*
 * Gives the store tests real files to work on and a way to look at them without going through the
 * store. A test makes a folder, builds file names inside it, and then reads or changes those files
 * as raw bytes or through a separate SQLite connection. Folder and connection are each released by
 * their destructor, so the folder should be declared first and outlive whatever has files open in
 * it.
 */
#include "engine/store/store_test_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace eng::test {
namespace fs = std::filesystem;

StoreFolder::StoreFolder() {
    std::string pattern = (fs::temp_directory_path() / "pomelia-store-XXXXXX").string();
    // Replaces the X's inside `pattern` itself, so `pattern` then holds the real folder name.
    char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr) << "cannot make a temporary folder";
    path_ = pattern;
}

StoreFolder::~StoreFolder() {
    // With an error code remove_all reports failure there instead of throwing out of the
    // destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteBytes(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string GarbageBytes(size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
    return bytes;
}

std::vector<std::string> AsideFiles(const std::string& folder, const std::string& db) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(db + ".corrupt-")) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

RawDb::RawDb(const std::string& file) {
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
}

RawDb::~RawDb() {
    sqlite3_close_v2(db_);
}

int RawDb::Exec(const std::string& sql) {
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
}

std::string RawDb::Text(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The pointer is null for an SQL NULL, which leaves "". The text is copied here because
        // finalizing the statement frees it.
        if (text) out = text;
    }
    sqlite3_finalize(statement);
    return out;
}

}  // namespace eng::test
