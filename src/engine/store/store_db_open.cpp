// Opening a store database: the integrity and shape checks, WAL set-up and loading every value.
#include <sqlite3.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/store/store_db.h"
#include "engine/store/store_db_schema.h"

namespace eng {
namespace {

struct Column {
    std::string_view name;
    std::string_view type;
    int primaryKey;
};
constexpr std::array<Column, 3> kColumns{{{"key", "TEXT", 1}, {"type", "INTEGER", 0}, {"value", "", 0}}};

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y)) return false;
    }
    return true;
}

constexpr const char* kSkippedRows =
    "Store {}: skipped {} entries with no key, an unknown type or a value that is not of its type.";

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// A failed statement: SQLite's message and its (extended) result code.
struct SqlError {
    int code = SQLITE_OK;
    std::string text;
};

SqlError ErrorOf(sqlite3* db) {
    int code = sqlite3_extended_errcode(db);
    return {code, std::string(sqlite3_errmsg(db)) + " (code " + std::to_string(code) + ")"};
}

// What a failed open means for the file. Only damage that SQLite itself reports (and the store's own
// shape checks, which fail with SQLITE_FORMAT) makes a file unusable; a read-only file or folder, a full
// disk or an I/O error says nothing about what the file holds.
OpenFailure FailureOf(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return OpenFailure::Locked;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return OpenFailure::NotAStore;
        default:
            return OpenFailure::CannotWrite;
    }
}

bool HasPendingLog(const std::string& path) {
    std::error_code ec;
    return std::filesystem::file_size(path + "-wal", ec) > 0 && !ec;
}

// The name SQLite opens `path` by as an immutable file: read without locks or a shared-memory index,
// which works on a full disk or in a read-only folder. The path is absolute; the characters a URI gives
// a meaning to are escaped.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Runs `sql` (fixed text, no parameters) and gives every row as its columns' text.
std::optional<std::vector<std::vector<std::string>>> Query(sqlite3* db, const char* sql, SqlError& error) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        error = ErrorOf(db);
        sqlite3_finalize(raw);
        return std::nullopt;
    }
    Statement statement(raw);
    std::vector<std::vector<std::string>> rows;
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < sqlite3_column_count(raw); ++c) row.push_back(ColumnText(raw, c));
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        error = ErrorOf(db);
        return std::nullopt;
    }
    return rows;
}

// Checks the table "kv" against kColumns. Returns an empty text when it matches.
std::string CheckColumns(const std::vector<std::vector<std::string>>& info) {
    // PRAGMA table_info rows: cid, name, type, notnull, dflt_value, pk.
    bool same = info.size() == kColumns.size();
    for (size_t i = 0; same && i < info.size(); ++i) {
        same = info[i].size() == 6 && info[i][1] == kColumns[i].name &&
               SameTextIgnoringCase(info[i][2], kColumns[i].type) &&
               info[i][5] == std::to_string(kColumns[i].primaryKey);
    }
    if (same) return {};
    std::string found;
    for (const auto& row : info) found += (found.empty() ? "" : ", ") + (row.size() > 2 ? row[1] : "?");
    return "the table " + std::string(kStoreTable) + " has the columns (" + found +
           "), not (key, type, value)";
}

// Reads the 16-byte magic that starts every SQLite file. Empty and missing files pass (a fresh store).
// Checked before SQLite sees the file, because opening it would already recover or delete -wal and -shm
// files lying next to it, and those must be moved aside untouched together with an unreadable file.
bool HasDatabaseHeader(const std::string& path) {
    static constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;  // missing or unreadable: SQLite reports it
    char header[sizeof kMagic] = {};
    in.read(header, sizeof header);
    if (in.gcount() == 0) return true;
    return in.gcount() == static_cast<std::streamsize>(sizeof header) &&
           std::memcmp(header, kMagic, sizeof header) == 0;
}

}  // namespace

StoreDb::Opened StoreDb::OpenFileForWriting(const std::string& path) {
    if (!HasDatabaseHeader(path)) {
        Opened out;
        out.error = "file is not a database (no SQLite header)";
        out.failure = OpenFailure::NotAStore;
        return out;
    }
    return OpenWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, Mode::Write);
}

StoreDb::Opened StoreDb::OpenFile(const std::string& path) {
    Opened written = OpenFileForWriting(path);
    if (written.db || written.failure != OpenFailure::CannotWrite) return written;
    Opened read = ReadWithoutWriting(path);
    switch (read.failure) {
        case OpenFailure::None:
            read.failure = OpenFailure::CannotWrite;
            read.error = std::move(written.error);
            break;
        case OpenFailure::CannotWrite:
        case OpenFailure::CannotRead:
            read.failure = OpenFailure::CannotRead;
            read.error = written.error + "; reading it failed too: " + read.error;
            break;
        case OpenFailure::NotAStore:
        case OpenFailure::Locked:
            break;
    }
    return read;
}

StoreDb::Opened StoreDb::ReadWithoutWriting(const std::string& path) {
    Opened read = OpenWith(path, SQLITE_OPEN_READONLY, Mode::Read);
    // Reading a file in WAL mode needs its shared-memory index, which a full disk or a read-only folder
    // may not allow. After a clean exit the log is empty and the file alone holds every value, so it
    // can be read as immutable; with a pending log that would miss the latest saves.
    if (read.failure != OpenFailure::CannotWrite || HasPendingLog(path)) return read;
    return OpenWith(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, Mode::Read);
}

StoreDb::Opened StoreDb::OpenWith(const std::string& name, int flags, Mode mode) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    if (rc != SQLITE_OK) {
        Opened out;
        out.error = raw ? ErrorOf(raw).text : "cannot open the file (code " + std::to_string(rc) + ")";
        out.failure = FailureOf(raw ? sqlite3_extended_errcode(raw) : rc);
        sqlite3_close_v2(raw);
        return out;
    }
    return Setup(raw, name, mode);
}

StoreDb::Opened StoreDb::OpenMemory() {
    Opened out = OpenWith(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, Mode::Memory);
    if (!out.db) out.error = "cannot open an in-memory database (" + out.error + ")";
    return out;
}

StoreDb::Opened StoreDb::Setup(sqlite3* raw, const std::string& name, Mode mode) {
    // Owning the handle from here closes it on every early return.
    std::unique_ptr<StoreDb> db(new StoreDb(raw));
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kDefaultBusyTimeoutMs);

    Opened out;
    SqlError sqlError;
    auto fail = [&](std::string reason, int code) {
        out.error = std::move(reason);
        out.failure = FailureOf(code);
        return std::move(out);
    };

    if (mode != Mode::Memory) {
        auto check = Query(raw, "PRAGMA quick_check", sqlError);
        if (!check) return fail(sqlError.text, sqlError.code);
        if (check->size() != 1 || check->front().empty() || check->front().front() != "ok") {
            std::string first = check->empty() || check->front().empty() ? "" : check->front().front();
            return fail("the integrity check failed: " + first, SQLITE_CORRUPT);
        }
        if (mode == Mode::Write && sqlite3_db_readonly(raw, "main") == 1)
            return fail("the file is read-only", SQLITE_READONLY);
    }

    auto tables = Query(raw, "SELECT name FROM sqlite_schema WHERE type = 'table'", sqlError);
    if (!tables) return fail(sqlError.text, sqlError.code);
    bool haveTable = false;
    std::string foreign;
    for (const auto& row : *tables) {
        if (row.front() == kStoreTable) {
            haveTable = true;
        } else if (!row.front().starts_with("sqlite_")) {
            foreign += (foreign.empty() ? "" : ", ") + row.front();
        }
    }
    if (haveTable) {
        auto info = Query(raw, "PRAGMA table_info(kv)", sqlError);
        if (!info) return fail(sqlError.text, sqlError.code);
        std::string mismatch = CheckColumns(*info);
        if (!mismatch.empty()) return fail(mismatch, SQLITE_FORMAT);
    } else if (!foreign.empty()) {
        return fail("it holds other tables (" + foreign + ") and no " + std::string(kStoreTable) + " table",
                    SQLITE_FORMAT);
    }

    std::string error;
    int skipped = 0;
    if (mode == Mode::Read) {
        // Nothing is prepared or created: the values are read and the connection closes.
        if (haveTable && !db->Load(out.values, skipped, error))
            return fail(error, sqlite3_extended_errcode(raw));
        if (skipped > 0) Log::Error(kSkippedRows, name, skipped);
        return out;
    }

    if (mode == Mode::Write) {
        auto journal = Query(raw, "PRAGMA journal_mode=WAL", sqlError);
        if (!journal) return fail(sqlError.text, sqlError.code);
        if (journal->empty() || journal->front().empty() ||
            !SameTextIgnoringCase(journal->front().front(), "wal"))
            return fail("it cannot use a write-ahead log", SQLITE_CANTOPEN);
        if (!Query(raw, "PRAGMA synchronous=NORMAL", sqlError)) return fail(sqlError.text, sqlError.code);
    }
    if (!haveTable && !Query(raw, kCreateStoreTable, sqlError)) return fail(sqlError.text, sqlError.code);

    if (!db->PrepareStatements(error) || !db->Load(out.values, skipped, error)) {
        return fail(error, sqlite3_extended_errcode(raw));
    }
    if (skipped > 0)
        Log::Error("Store {}: skipped {} entries with no key or an unknown type.", name, skipped);
    out.db = std::move(db);
    return out;
}

bool StoreDb::Load(StoreValues& values, int& skipped, std::string& error) const {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM kv", -1, &raw, nullptr) != SQLITE_OK) {
        error = ErrorOf(db_).text;
        sqlite3_finalize(raw);
        return false;
    }
    Statement statement(raw);
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        if (sqlite3_column_type(raw, 0) == SQLITE_NULL) {
            ++skipped;
            continue;
        }
        std::string key = ColumnText(raw, 0);
        const int stored = sqlite3_column_type(raw, 2);
        switch (sqlite3_column_int(raw, 1)) {
            case kTypeCodeInt:
                // SQLite would read text or a blob as 0 without a word.
                if (stored != SQLITE_INTEGER) {
                    ++skipped;
                    break;
                }
                values[std::move(key)] = static_cast<std::int64_t>(sqlite3_column_int64(raw, 2));
                break;
            case kTypeCodeFloat:
                if (stored != SQLITE_FLOAT && stored != SQLITE_INTEGER && stored != SQLITE_NULL) {
                    ++skipped;
                    break;
                }
                // SQLite stores a NaN as NULL.
                values[std::move(key)] = stored == SQLITE_NULL
                                             ? std::numeric_limits<float>::quiet_NaN()
                                             : static_cast<float>(sqlite3_column_double(raw, 2));
                break;
            case kTypeCodeString:
                if (stored != SQLITE_TEXT) {
                    ++skipped;
                    break;
                }
                values[std::move(key)] = ColumnText(raw, 2);
                break;
            default:
                ++skipped;
        }
    }
    if (rc != SQLITE_DONE) {
        error = ErrorOf(db_).text;
        return false;
    }
    return true;
}

}  // namespace eng
