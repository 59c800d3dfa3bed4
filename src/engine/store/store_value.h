#pragma once
// The values the key-value store holds: integers, floats and strings, and the entry a dump lists.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

// The type a key was last written with. Reading a key with another type gives the caller's default.
enum class StoreType { Int, Float, String };

// One stored value; the alternative's index follows StoreType (integers are kept as 64 bits).
using StoreValue = std::variant<std::int64_t, float, std::string>;

// Every value of a store by key.
using StoreValues = std::map<std::string, StoreValue, std::less<>>;
// Keys changed since the last save: the new value, or nullopt for a deletion.
using StoreChanges = std::map<std::string, std::optional<StoreValue>, std::less<>>;

// The type of a stored value.
StoreType TypeOf(const StoreValue& value);

// A stored key and its value, as Store::Entries lists them. Only the field of `type` is meaningful.
struct StoreEntry {
    std::string key;
    StoreType type = StoreType::Int;
    std::int64_t intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    // The value as plain text: an integer in decimal, a float in its shortest round-trip form ("0.1",
    // "nan", "inf"), a string as it is (not quoted or escaped; a JSON writer does that).
    std::string ValueText() const;
};

// The type's name as a dump writes it: "int", "float" or "string".
const char* StoreTypeName(StoreType type);

}  // namespace eng
