#pragma once
// The persistent key-value store: integers, floats and strings kept in memory and committed to a SQLite
// file by Save() in one transaction. A store always opens: a file that is unreadable is moved aside and a
// fresh one is started, and when no file can be made at all the store lives in memory for the session.
// Main thread only.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/store_value.h"

namespace eng {

class StoreDb;

class Store {
public:
    // Opens or creates the database at `path`, creating its parent folders. Never fails: a file that
    // cannot be opened, is not a database, is damaged or holds a foreign table is renamed to
    // "<path>.corrupt-<YYYYMMDD-HHMMSS>" (with its -wal and -shm files) and a fresh file is started; when
    // no file can be created the store is kept in memory. Each of these cases writes an error line.
    static std::unique_ptr<Store> Open(const std::string& path);
    // A store that is never written to a file (tests, and the engine without a data folder).
    static std::unique_ptr<Store> OpenInMemory();

    // Closes the database. Changes made since the last Save() are dropped, as after a crash.
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Setters write the memory cache only; Save() makes them durable. Writing a key with another type
    // replaces its value and type.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    // The stored value, or `def` when the key is missing or was written with another type (a string
    // holding digits read as an integer still gives `def`).
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;

    // True when the key holds a value of any type.
    bool HasKey(const std::string& key) const;
    // Removes the key (nothing happens when it is missing).
    void DeleteKey(const std::string& key);
    // Removes every key.
    void DeleteAll();

    // Commits every change since the last successful save in one transaction. Returns true on success
    // and when there was nothing to commit (then no SQL runs). On failure an error line is written and
    // the changes stay pending for the next Save(); nothing is lost from memory.
    bool Save();
    // True when there are changes that Save() has not committed yet.
    bool HasUnsavedChanges() const;

    // Every stored key with its type and value, sorted by key (bytewise).
    std::vector<StoreEntry> Entries() const;

    // The database file as an absolute path; empty for an in-memory store (also when Open fell back to
    // memory).
    const std::string& Path() const { return path_; }
    // True when saves reach a file.
    bool IsPersistent() const { return !path_.empty(); }

    // How long Save() waits for a lock held by another connection before it fails (2 s by default).
    void SetBusyTimeout(std::chrono::milliseconds timeout);

private:
    Store(std::string path, std::unique_ptr<StoreDb> db, StoreValues values);
    static std::unique_ptr<Store> InMemory();
    const StoreValue* Find(const std::string& key) const;
    void Put(const std::string& key, StoreValue value);

    std::string path_;
    std::unique_ptr<StoreDb> db_;
    StoreValues values_;
    StoreChanges pending_;
    // DeleteAll() was called since the last save: the table is emptied before the pending writes.
    bool clearAll_ = false;
};

}  // namespace eng
