#pragma once
// Write-through helpers of the inventory: the store of the running engine, and writes that save at once.
// Internal to src/progress.

#include <string>

namespace eng {
class Store;
}

namespace inventory_store {

// The store of the running engine; nullptr (with an error naming `key`) when no engine exists.
eng::Store* Current(const char* key);
// Writes `value` under `key` and saves the store; without an engine only the error is written.
void SaveInt(const char* key, int value);
void SaveFloat(const char* key, float value);
void SaveString(const char* key, const std::string& value);

}  // namespace inventory_store
