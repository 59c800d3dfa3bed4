/*
 * Loads the game configuration from JSON into a single shared LevelEditorBase: the economy
 * constants and the catalogue of item kinds. Create and CreateFromText install the instance and
 * pass the text to LoadFromText, which treats the two parts differently. A bad economy field falls
 * back to its own default, while one bad item empties the whole catalogue. The lookups at the end
 * return pointers into items, which stay valid only until the next load or Destroy.
 */
#include "core/level_editor_base.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "core/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"

LevelEditorBase* LevelEditorBase::THIS = nullptr;

namespace {

// Holds the ownership, while THIS is a plain pointer to the same object; whoever changes one must
// change the other.
std::unique_ptr<LevelEditorBase>& Owner() {
    static std::unique_ptr<LevelEditorBase> owner;
    return owner;
}

using Json = nlohmann::json;

// Reads an optional string field; false when present with another type.
bool ReadString(const Json& entry, const char* field, std::string& out) {
    auto it = entry.find(field);
    if (it == entry.end()) return true;
    // An explicit null is present but not a string, so it is refused, unlike a missing field,
    // which leaves out at its default.
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// Reads an enumeration field given by name. `required` fields must be present.
template <typename E, typename Parse>
bool ReadEnum(const Json& entry, const char* field, bool required, Parse parse, E& out, std::string& error) {
    auto it = entry.find(field);
    if (it == entry.end()) {
        // A missing optional field succeeds with out untouched, so powerUp stays NONE and
        // applyingPrefab stays Replace.
        if (required) error = fmt::format("has no \"{}\"", field);
        return !required;
    }
    if (!it->is_string()) {
        error = fmt::format("\"{}\" must be a name", field);
        return false;
    }
    // The temporary string lives until parse returns, and the result is a value, not a view, so
    // nothing refers to it afterwards.
    std::optional<E> value = parse(it->template get<std::string>());
    if (!value) {
        error = fmt::format("unknown {} \"{}\"", field, it->template get<std::string>());
        return false;
    }
    out = *value;
    return true;
}

// Error texts are written as the end of a sentence: LoadFromText puts "item 3" in front, giving
// for example: item 3 has no "color".
std::optional<ItemKind> ReadKind(const Json& entry, std::string& error) {
    if (!entry.is_object()) {
        error = "is not an object";
        return std::nullopt;
    }
    ItemKind kind;
    // Pairing each field name with a member pointer lets one loop read all three texts; a new text
    // field needs only a row here.
    const std::pair<const char*, std::string ItemKind::*> textFields[] = {
        {"sprite", &ItemKind::sprite},
        {"decoration", &ItemKind::decoration},
        {"onDestroyEffect", &ItemKind::onDestroyEffect}};
    for (const auto& [field, member] : textFields) {
        if (!ReadString(entry, field, kind.*member)) {
            error = fmt::format("\"{}\" must be a string", field);
            return std::nullopt;
        }
    }
    // The || chain stops at the first failure, so error describes the earliest bad field in this
    // order.
    if (!ReadEnum(entry, "color", true, ParseItemColor, kind.color, error) ||
        !ReadEnum(entry, "itemType", true, ParseItemTypes, kind.itemType, error) ||
        !ReadEnum(entry, "powerUp", false, ParsePowerups, kind.powerUp, error) ||
        !ReadEnum(entry, "applyingPrefab", false, ParseApplyingPrefabTypes, kind.applyingPrefab, error))
        return std::nullopt;
    if (auto it = entry.find("appearBallAfterDestroyNum"); it != entry.end()) {
        // The value is compared as 64 bits before it is narrowed, so 2147483648 is refused instead
        // of wrapping to a negative index.
        if (!it->is_number_integer() || it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX) {
            error = "\"appearBallAfterDestroyNum\" must be an integer";
            return std::nullopt;
        }
        kind.appearBallAfterDestroyNum = it->get<int32_t>();
    }
    return kind;
}

// One economy constant: its field name, where it lives and the smallest value it may take.
template <typename T>
struct EconomyField {
    const char* name;
    T LevelEditorBase::*member;
    T least;
};

// The last number in each row is the smallest accepted value: a CapOfLife of 0 is refused, while a
// FirstGems of 0 is fine.
constexpr EconomyField<int> kIntFields[] = {{"CapOfLife", &LevelEditorBase::CapOfLife, 1},
                                            {"CostIfRefill", &LevelEditorBase::CostIfRefill, 0},
                                            {"FirstGems", &LevelEditorBase::FirstGems, 0},
                                            {"FailedCost", &LevelEditorBase::FailedCost, 0},
                                            {"ExtraFailedMoves", &LevelEditorBase::ExtraFailedMoves, 0},
                                            {"ExtraFailedSecs", &LevelEditorBase::ExtraFailedSecs, 0}};
constexpr EconomyField<float> kFloatFields[] = {
    {"TotalTimeForRestLifeHours", &LevelEditorBase::TotalTimeForRestLifeHours, 0.0f},
    {"TotalTimeForRestLifeMin", &LevelEditorBase::TotalTimeForRestLifeMin, 0.0f},
    {"TotalTimeForRestLifeSec", &LevelEditorBase::TotalTimeForRestLifeSec, 0.0f}};

// Resets the economy constants to their defaults and reads those present in `doc`. A mistyped or
// out-of-range field logs one line and keeps its default; the others are still read.
void LoadEconomy(LevelEditorBase& base, const Json& doc, std::string_view source) {
    // A fresh object supplies the defaults, so values from an earlier load do not survive when the
    // new text omits them.
    const LevelEditorBase defaults;
    for (const auto& f : kIntFields) {
        base.*f.member = defaults.*f.member;
        auto it = doc.find(f.name);
        if (it == doc.end()) continue;
        // The type test comes first because get would throw on a string or another non-numeric
        // value; the upper limit keeps the later conversion to int exact.
        if (!it->is_number_integer() || it->get<int64_t>() < f.least || it->get<int64_t>() > INT32_MAX) {
            eng::Log::Error("{}: \"{}\" must be a whole number of at least {}; the default {} is used",
                            source, f.name, f.least, base.*f.member);
            continue;
        }
        base.*f.member = it->get<int>();
    }
    for (const auto& f : kFloatFields) {
        base.*f.member = defaults.*f.member;
        auto it = doc.find(f.name);
        if (it == doc.end()) continue;
        // Bounded so that the interval in seconds stays a finite float.
        constexpr double kMost = 1e6;
        // Both limits are accepted. Even 1e6 hours is only 3.6e9 seconds, far below the largest
        // float.
        if (!it->is_number() || it->get<double>() < f.least || it->get<double>() > kMost) {
            eng::Log::Error("{}: \"{}\" must be a number from {} to {}; the default {} is used", source,
                            f.name, f.least, kMost, base.*f.member);
            continue;
        }
        base.*f.member = it->get<float>();
    }
}

}  // namespace

LevelEditorBase& LevelEditorBase::Create() {
    // An existing instance is returned as it is, even if its load failed, so reading the resource
    // again requires Destroy first.
    if (THIS) return *THIS;
    Owner() = std::make_unique<LevelEditorBase>();
    // THIS is set before loading, so callers get a usable object with an empty catalogue even when
    // the text is missing or bad.
    THIS = Owner().get();
    std::optional<std::string> text = eng::Resources::LoadText(std::string(kResourceName));
    if (!text) {
        eng::Log::Error(
            "{}: the game configuration is missing from the assets folder {}; the item catalogue "
            "is empty",
            kResourceName, eng::Resources::Root());
        return *THIS;
    }
    THIS->LoadFromText(*text, kResourceName);
    return *THIS;
}

LevelEditorBase& LevelEditorBase::CreateFromText(std::string_view json, std::string_view source) {
    // Unlike Create, this replaces an existing instance; the assignment destroys the old one, and
    // kind pointers taken from it become invalid.
    Owner() = std::make_unique<LevelEditorBase>();
    THIS = Owner().get();
    THIS->LoadFromText(json, source);
    return *THIS;
}

void LevelEditorBase::Destroy() {
    // Cleared first, so the instance cannot be reached through THIS while it is being destroyed.
    THIS = nullptr;
    Owner().reset();
}

bool LevelEditorBase::LoadFromText(std::string_view json, std::string_view source) {
    // Emptied before parsing, so a failed load leaves no entries from the previous text behind.
    items.clear();
    // The last argument turns exceptions off; malformed text comes back as a discarded value,
    // which is tested next.
    Json doc = Json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        eng::Log::Error("{}: not a JSON object; the item catalogue is empty", source);
        // An empty object has none of the fields, so this call just resets the economy constants
        // to their defaults.
        LoadEconomy(*this, Json::object(), source);
        return false;
    }
    LoadEconomy(*this, doc, source);
    auto list = doc.find("items");
    if (list == doc.end() || !list->is_array()) {
        eng::Log::Error("{}: has no \"items\" list; the item catalogue is empty", source);
        return false;
    }
    // Entries are gathered aside and moved into items only when all have been read, so a failure
    // part way leaves the catalogue empty, not half filled.
    std::vector<ItemKind> read;
    read.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        std::string error;
        std::optional<ItemKind> kind = ReadKind((*list)[i], error);
        if (!kind) {
            eng::Log::Error("{}: item {} {}; the item catalogue is empty", source, i, error);
            // A bad entry is not skipped, because kinds refer to each other by index: dropping
            // entry 3 would turn entry 4 into 3 and misdirect appearBallAfterDestroyNum.
            return false;
        }
        read.push_back(std::move(*kind));
    }
    items = std::move(read);
    return true;
}

std::vector<std::string> LevelEditorBase::GetItemsName() const {
    std::vector<std::string> names;
    names.reserve(items.size());
    for (const ItemKind& kind : items) names.push_back(kind.sprite);
    return names;
}

const ItemKind* LevelEditorBase::GetItem(int code) const {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (code < 0 || code >= static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<size_t>(code)];
}

const ItemKind* LevelEditorBase::FindKind(ItemColor color, ItemTypes type) const {
    // Entry 0 is the unused one, so the search starts at 1; if several kinds share colour and
    // type, the lowest index wins.
    for (size_t i = 1; i < items.size(); ++i)
        if (items[i].color == color && items[i].itemType == type) return &items[i];
    return nullptr;
}

const ItemKind* LevelEditorBase::GetSimpleKind(ItemColor color) const {
    return FindKind(color, ItemTypes::Simple);
}

int LevelEditorBase::IndexOf(const ItemKind* kind) const {
    // The index is derived from the address, not the contents: a pointer to items[3] gives 3,
    // while an equal copy stored elsewhere gives -1.
    if (items.empty() || kind < items.data() || kind >= items.data() + items.size()) return -1;
    return static_cast<int>(kind - items.data());
}
