/*
 * Maps a stored value's variant alternative to its type tag, and a tag to the text or name a dump
 * shows.
 */
#include "engine/store/store_value.h"

#include <fmt/format.h>

namespace eng {

StoreType TypeOf(const StoreValue& value) {
    switch (value.index()) {
        case 0:
            return StoreType::Int;
        case 1:
            return StoreType::Float;
        // Index 2 is the string; a valueless variant, whose index is npos, lands here too.
        default:
            return StoreType::String;
    }
}

std::string StoreEntry::ValueText() const {
    switch (type) {
        case StoreType::Int:
            return fmt::format("{}", intValue);
        case StoreType::Float:
            return fmt::format("{}", floatValue);
        case StoreType::String:
            return stringValue;
    }
    // Reached only if `type` holds a number outside the enumerators.
    return {};
}

const char* StoreTypeName(StoreType type) {
    switch (type) {
        case StoreType::Int:
            return "int";
        case StoreType::Float:
            return "float";
        case StoreType::String:
            return "string";
    }
    return "int";
}

}  // namespace eng
