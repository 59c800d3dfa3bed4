// The store's prepared statements and the transaction that commits a save.
#include "engine/store/store_db.h"

#include <string>

#include "engine/store/store_db_schema.h"

namespace eng {
namespace {

std::string ErrorText(sqlite3* db) {
    return std::string(sqlite3_errmsg(db)) + " (code " + std::to_string(sqlite3_extended_errcode(db)) + ")";
}

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must stay alive and
// unchanged until Run clears the bindings.
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Fills parameters 2 (type) and 3 (value) of the upsert; Commit binds the key as parameter 1
// beforehand.
struct ValueBinder {
    sqlite3_stmt* statement;
    void operator()(std::int64_t v) const {
        sqlite3_bind_int(statement, 2, kTypeCodeInt);
        sqlite3_bind_int64(statement, 3, v);
    }
    void operator()(float v) const {
        sqlite3_bind_int(statement, 2, kTypeCodeFloat);
        sqlite3_bind_double(statement, 3, static_cast<double>(v));
    }
    void operator()(const std::string& v) const {
        sqlite3_bind_int(statement, 2, kTypeCodeString);
        BindText(statement, 3, v);
    }
};

}  // namespace

StoreDb::~StoreDb() {
    // Statements must be finalized before the connection closes.
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    upsert_.reset();
    erase_.reset();
    eraseAll_.reset();
    sqlite3_close_v2(db_);
}

void StoreDb::SetBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(db_, milliseconds);
}

bool StoreDb::PrepareStatements(std::string& error) {
    struct Entry {
        Statement* statement;
        const char* sql;
    };
    // BEGIN IMMEDIATE takes the write lock at once, so another writer's lock shows up at the start
    // and not halfway through the changes.
    const Entry entries[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_,
         "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&erase_, "DELETE FROM kv WHERE key = ?1"},
        {&eraseAll_, "DELETE FROM kv"},
    };
    for (const Entry& e : entries) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db_, e.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
            error = ErrorText(db_);
            sqlite3_finalize(raw);
            return false;
        }
        // Ownership passes to the member, so statements prepared before a later failure are still
        // finalized by the destructor.
        e.statement->reset(raw);
    }
    return true;
}

// The error is read before the reset, while it still describes the step. The reset lets the
// statement run again, and clearing the bindings drops the pointers BindText left.
int StoreDb::Run(sqlite3_stmt* statement, std::string& error) {
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) {
        rc = SQLITE_OK;
    } else {
        rc = sqlite3_extended_errcode(db_);
        error = ErrorText(db_);
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

void StoreDb::Rollback() {
    if (sqlite3_get_autocommit(db_)) return;  // nothing open (a failed BEGIN, or SQLite rolled back itself)
    // A separate string, so that a failing rollback cannot overwrite the error that caused it.
    std::string ignored;
    Run(rollback_.get(), ignored);
}

int StoreDb::Commit(bool clearAll, const StoreChanges& changes, std::string& error) {
    int rc = Run(begin_.get(), error);
    if (rc != SQLITE_OK) return rc;
    // The table is emptied first, so values written after DeleteAll survive: with clearAll and a
    // pending a = 5, the old rows go and only a remains.
    if (clearAll) rc = Run(eraseAll_.get(), error);
    // The first failure ends the loop, leaving rc and error as that statement set them.
    for (auto it = changes.begin(); rc == SQLITE_OK && it != changes.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* statement = value ? upsert_.get() : erase_.get();
        BindText(statement, 1, key);
        if (value) std::visit(ValueBinder{statement}, *value);
        rc = Run(statement, error);
    }
    if (rc == SQLITE_OK) rc = Run(commit_.get(), error);
    // A COMMIT that fails on a lock leaves the transaction open, and the next BEGIN would then
    // fail. rc keeps the original code for the caller.
    if (rc != SQLITE_OK) Rollback();
    return rc;
}

}  // namespace eng
