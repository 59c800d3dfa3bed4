#pragma once
// Files for the store tests: a temporary folder, raw bytes in and out, and the moved-aside databases.

#include <sqlite3.h>

#include <string>
#include <vector>

namespace eng::test {

// A fresh folder under the system temporary folder, removed with everything in it when the object dies.
class StoreFolder {
public:
    StoreFolder();
    ~StoreFolder();
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

    const std::string& Path() const { return path_; }
    // A file name inside the folder.
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The whole content of a file (empty when it cannot be read).
std::string ReadBytes(const std::string& file);
// Replaces the file with `bytes`.
void WriteBytes(const std::string& file, const std::string& bytes);
// Deterministic garbage of `size` bytes.
std::string GarbageBytes(size_t size, unsigned seed);
// Names in `folder` that start with "<db>.corrupt-", sorted.
std::vector<std::string> AsideFiles(const std::string& folder, const std::string& db);

// A plain SQLite connection for arranging files the way other programs leave them.
class RawDb {
public:
    explicit RawDb(const std::string& file);
    ~RawDb();
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;
    // Runs fixed SQL; returns SQLite's result code.
    int Exec(const std::string& sql);
    // The first column of the first row of `sql` as text ("" when there is none).
    std::string Text(const std::string& sql);

private:
    sqlite3* db_ = nullptr;
};

}  // namespace eng::test
