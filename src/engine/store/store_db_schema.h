#pragma once
// Internal to the store: the table a store file holds and how value types are written in it.

namespace eng {

inline constexpr const char* kStoreTable = "kv";
// The value column has no declared type, so SQLite keeps integers, reals and text exactly as bound.
inline constexpr const char* kCreateStoreTable =
    "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// The "type" column.
inline constexpr int kTypeCodeInt = 1;
inline constexpr int kTypeCodeFloat = 2;
inline constexpr int kTypeCodeString = 3;

}  // namespace eng
