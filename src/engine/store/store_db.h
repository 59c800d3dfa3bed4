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

// Why a file could not be opened for writing; the Store decides from it what happens to the file.
enum class OpenFailure {
    None,
    // SQLite reports the file as not a database or corrupt, or it holds tables that are not a store's:
    // the only case in which the file may be moved aside.
    NotAStore,
    // Another connection holds the file locked; it is fine and must be left alone.
    Locked,
    // It cannot be written (read-only file or folder, full disk, I/O error), but its values were read.
    CannotWrite,
    // It can neither be written nor read; it must be left alone.
    CannotRead,
};

// The connection behind one Store. Owned by the Store; main thread only.
class StoreDb {
public:
    // How long statements wait for another connection's lock unless SetBusyTimeout says otherwise. Saves
    // run on the main thread, so the wait is kept short: a save that meets a lock fails and is retried
    // on a later frame.
    static constexpr int kDefaultBusyTimeoutMs = 10;

    // What opening gives: a writable connection with every value loaded, or the failure and its text.
    // With CannotWrite `values` holds what could be read from the file (there is no connection).
    struct Opened {
        std::unique_ptr<StoreDb> db;
        StoreValues values;
        std::string error;
        OpenFailure failure = OpenFailure::None;
    };

    // Opens `path` (an absolute file name) for writing, checks it with PRAGMA quick_check, checks or
    // creates the table, switches to WAL with synchronous=NORMAL and loads every value. When it cannot
    // be opened for writing for a reason other than a lock or damage, the file is read without writing
    // (read-only, then, when no write-ahead log is pending, as an immutable file) and its values are
    // given with CannotWrite.
    static Opened OpenFile(const std::string& path);
    // As OpenFile, without the fallback to reading: a failure to write gives CannotWrite and no values.
    static Opened OpenFileForWriting(const std::string& path);
    // An empty database in memory.
    static Opened OpenMemory();

    // Finalizes the statements and closes the connection (SQLite checkpoints the log then).
    ~StoreDb();
    StoreDb(const StoreDb&) = delete;
    StoreDb& operator=(const StoreDb&) = delete;

    // One transaction (BEGIN IMMEDIATE): empties the table when `clearAll`, then applies `changes`.
    // Returns SQLITE_OK, or on failure SQLite's extended result code after everything was rolled back,
    // with `error` saying why.
    int Commit(bool clearAll, const StoreChanges& changes, std::string& error);
    // How long a statement waits for another connection's lock.
    void SetBusyTimeout(int milliseconds);

private:
    // What Setup does with a connection: prepare it for saves, only read it, or start a memory one.
    enum class Mode { Write, Read, Memory };

    explicit StoreDb(sqlite3* db) : db_(db) {}
    static Opened OpenWith(const std::string& name, int flags, Mode mode);
    static Opened ReadWithoutWriting(const std::string& path);
    static Opened Setup(sqlite3* db, const std::string& name, Mode mode);
    bool PrepareStatements(std::string& error);
    // Reads every row; `skipped` counts rows with no key, an unknown type or a value of another type.
    bool Load(StoreValues& values, int& skipped, std::string& error) const;
    // Steps the statement once; SQLITE_OK when it ran, else the extended result code.
    int Run(sqlite3_stmt* statement, std::string& error);
    void Rollback();

    sqlite3* db_;
    Statement begin_, commit_, rollback_, upsert_, erase_, eraseAll_;
};

}  // namespace eng
