#pragma once
// The packaged game configuration (resource "LevelEditorBase.json"). It holds the item catalogue, whose
// index is the cell code of the level files, and the economy constants (life cap, refill interval,
// prices, starting gems, the continue offer); the game's other constants are added to the same file and
// the loader ignores top-level fields it does not know.

#include <string>
#include <string_view>
#include <vector>

#include "core/item_kind.h"

class LevelEditorBase {
public:
    // Name of the packaged resource the single instance is loaded from.
    static constexpr std::string_view kResourceName = "LevelEditorBase.json";

    // The single live instance; nullptr until Create or CreateFromText has run.
    static LevelEditorBase* THIS;

    // Returns the single instance, creating it from the packaged resource when none exists yet. A missing or
    // bad resource logs an error and leaves the catalogue empty (the instance still exists).
    static LevelEditorBase& Create();
    // Replaces the single instance by one read from `json` (tests and tools). Pointers into the old
    // catalogue dangle afterwards: call it only while no bubble exists.
    static LevelEditorBase& CreateFromText(std::string_view json, std::string_view source);
    // Drops the single instance; THIS becomes nullptr.
    static void Destroy();

    // Replaces the catalogue by the one described in `json` ({"items": [...]}). On any error (bad JSON, a
    // missing or mistyped field, an unknown enumeration name) logs one line naming `source` and the entry
    // index, empties the catalogue and returns false. The economy constants are read from the same
    // object's top-level fields first, whatever happens to the catalogue: a field of the wrong type
    // or out of range logs one line naming `source` and the field and keeps its default.
    bool LoadFromText(std::string_view json, std::string_view source);

    // The names of the kinds' pictures, in catalogue order (for authoring tools).
    std::vector<std::string> GetItemsName() const;
    // The kind of cell code `code`, or nullptr when the code lies outside the catalogue.
    const ItemKind* GetItem(int code) const;
    // The first kind of this colour and type in catalogue order, skipping the unused entry 0; nullptr when
    // there is none.
    const ItemKind* FindKind(ItemColor color, ItemTypes type) const;
    // The first Simple kind of `color` (what a bubble of a plain colour is made from); nullptr when none.
    const ItemKind* GetSimpleKind(ItemColor color) const;
    // The catalogue index of `kind`, or -1 when it is not an entry of this catalogue.
    int IndexOf(const ItemKind* kind) const;

    // The item catalogue: entry i describes cell code i. Entry 0 is a placeholder never placed.
    std::vector<ItemKind> items;

    // ---- economy: lives, gems and the continue offer (defaults apply to fields the file leaves out) ----
    // Maximum number of lives; also the lives given at first start. At least 1.
    int CapOfLife = 5;
    // The three parts of the life refill interval; the interval in seconds is
    // hours * 3600 + minutes * 60 + seconds (960 s with these defaults). Each 0 or more.
    float TotalTimeForRestLifeHours = 0;
    float TotalTimeForRestLifeMin = 15;
    float TotalTimeForRestLifeSec = 60;
    // Gems charged for refilling all lives.
    int CostIfRefill = 12;
    // Gems given at first start.
    int FirstGems = 20;
    // Gems charged for continuing a failed level.
    int FailedCost = 0;
    // Moves added when a failed level is continued.
    int ExtraFailedMoves = 5;
    // Seconds added when a failed timed level is continued.
    int ExtraFailedSecs = 30;
};
