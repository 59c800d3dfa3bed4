#pragma once
// Internal to the store: one SQLite connection holding the table "kv" (key, type, value), the checks run
// when it opens and the transaction that commits a save. Keys and values are always bound parameters.

#include <sqlite3.h>

#include <memory>
#include <string>

#include "engine/store/store_value.h"

namespace eng {

// Finalizes a prepared statement when its owner lets go of it.
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
// A prepared statement owned by one connection; it must die before the connection closes.
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The connection behind one Store. Owned by the Store; main thread only.
class StoreDb {
public:
    // How long statements wait for another connection's lock unless SetBusyTimeout says otherwise.
    static constexpr int kDefaultBusyTimeoutMs = 2000;

    // What opening gives: a connection with every value loaded, or an error text. `inUse` tells that
    // another connection holds the file locked (the file is fine and must not be moved aside).
    struct Opened {
        std::unique_ptr<StoreDb> db;
        StoreValues values;
        std::string error;
        bool inUse = false;
    };

    // Opens `path` (an absolute file name), checks it with PRAGMA quick_check, checks or creates the
    // table, switches to WAL with synchronous=NORMAL and loads every value.
    static Opened OpenFile(const std::string& path);
    // An empty database in memory.
    static Opened OpenMemory();

    // Finalizes the statements and closes the connection (SQLite checkpoints the log then).
    ~StoreDb();
    StoreDb(const StoreDb&) = delete;
    StoreDb& operator=(const StoreDb&) = delete;

    // One transaction (BEGIN IMMEDIATE): empties the table when `clearAll`, then applies `changes`.
    // On failure everything is rolled back, `error` says why and false is returned.
    bool Commit(bool clearAll, const StoreChanges& changes, std::string& error);
    // How long a statement waits for another connection's lock.
    void SetBusyTimeout(int milliseconds);

private:
    explicit StoreDb(sqlite3* db) : db_(db) {}
    static Opened Setup(sqlite3* db, const std::string& name, bool inMemory);
    bool PrepareStatements(std::string& error);
    // Reads every row; `skipped` counts rows with no key or an unknown type.
    bool Load(StoreValues& values, int& skipped, std::string& error) const;
    bool Run(sqlite3_stmt* statement, std::string& error);
    void Rollback();

    sqlite3* db_;
    Statement begin_, commit_, rollback_, upsert_, erase_, eraseAll_;
};

}  // namespace eng
