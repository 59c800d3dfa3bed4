#pragma once
// The persistent key-value store: integers, floats and strings kept in memory and committed to a SQLite
// file by Save() in one transaction. A store always opens: a file that SQLite reports as damaged or not a
// database is moved aside and a fresh one is started; a file that cannot be written is read and left in
// place, and saves are retried until it can be written; when no file can be used at all the store lives
// in memory for the session. Main thread only.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/store_value.h"

namespace eng {

class StoreDb;

class Store {
public:
    // Opens or creates the database at `path`, creating its parent folders. Never fails:
    // - a file that is not a database, is damaged or holds a foreign table is renamed to
    //   "<path>.corrupt-<YYYYMMDD-HHMMSS>" (with its -wal and -shm files) and a fresh file is started;
    // - a file that cannot be written (read-only file or folder, full disk, I/O error) is never renamed
    //   or replaced: its values are read, the store plays on with them and Save() keeps retrying;
    // - a file locked by another program, or one that can neither be written nor read, is left alone
    //   and the store is kept in memory, as it is when no file can be created.
    // Each of these cases writes one error line, as does an empty (0-byte) file that starts afresh.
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
    // and when there was nothing to commit (then no SQL runs). On failure the changes stay pending and
    // nothing is lost from memory; the first failure of a run of failures writes an error line (the
    // later ones are quiet until a save succeeds again). A lock held by another program is waited for
    // only briefly (see SetBusyTimeout), so a save never stalls a frame for long.
    bool Save();
    // Save() for the moments no frame is waiting on (the game going to the background or quitting):
    // a lock held by another program is waited for up to `wait`, so the last changes are not lost to
    // a lock that is released a moment later.
    bool SaveWaiting(std::chrono::milliseconds wait);
    // Retries a failed save once its retry time has come (soon after a lock, backing off up to a few
    // seconds for a file that cannot be written). The engine calls it once per frame; it does nothing
    // when no save has failed.
    void SaveIfDue(std::chrono::steady_clock::time_point now);
    // True when there are changes that Save() has not committed yet.
    bool HasUnsavedChanges() const;

    // Holds saves while it lives: Save() calls made meanwhile only note that a save is wanted, and when
    // the last hold ends one Save() commits everything written under it in a single transaction (so
    // goods credited by several write-through calls land together with the record that they were
    // delivered). Holds nest; the store must outlive its holds.
    class SaveHold {
    public:
        explicit SaveHold(Store& store) : store_(store) { ++store_.holds_; }
        ~SaveHold() { store_.ReleaseHold(); }
        SaveHold(const SaveHold&) = delete;
        SaveHold& operator=(const SaveHold&) = delete;

    private:
        Store& store_;
    };
    // True while a SaveHold is alive.
    bool SavesHeld() const { return holds_ > 0; }

    // Every stored key with its type and value, sorted by key (bytewise).
    std::vector<StoreEntry> Entries() const;

    // The database file as an absolute path; empty for an in-memory store (also when Open fell back to
    // memory).
    const std::string& Path() const { return path_; }
    // True when saves go to a file (also while that file cannot be written and saves are retried).
    bool IsPersistent() const { return !path_.empty(); }

    // How long Save() waits for a lock held by another connection before it fails (10 ms by default).
    void SetBusyTimeout(std::chrono::milliseconds timeout);

private:
    Store(std::string path, std::unique_ptr<StoreDb> db, StoreValues values);
    static std::unique_ptr<Store> InMemory();
    const StoreValue* Find(const std::string& key) const;
    void Put(const std::string& key, StoreValue value);
    // Opens the file for writing again after it could not be written; the next commit then writes
    // every value again, so the file ends up holding what memory holds.
    bool Reconnect(std::string& error, bool& locked);
    // Notes a failed save: the first of a run is logged, and the next retry is scheduled.
    bool SaveFailed(const std::string& error, bool locked);
    // Ends one SaveHold; the last one saves when a save was asked for meanwhile.
    void ReleaseHold();

    std::string path_;
    std::unique_ptr<StoreDb> db_;
    StoreValues values_;
    StoreChanges pending_;
    // DeleteAll() was called since the last save: the table is emptied before the pending writes.
    bool clearAll_ = false;
    // A busy timeout set before the file could be opened for writing, applied when it is.
    int busyTimeoutMs_;
    // Failed saves since the last one that succeeded (the error was logged at the first), and when
    // SaveIfDue tries again.
    int failedSaves_ = 0;
    std::chrono::steady_clock::time_point retryAt_{};
    // Live SaveHolds, and whether Save() was called under them.
    int holds_ = 0;
    bool saveWanted_ = false;
};

}  // namespace eng
