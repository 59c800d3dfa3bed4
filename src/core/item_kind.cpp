/*
 * Builds a kind from its basic fields and resolves the kind a shell opens into through a checked
 * index into the shared catalogue.
 */
#include "core/item_kind.h"

#include <utility>

#include "core/level_editor_base.h"
#include "engine/base/log.h"

ItemKind::ItemKind(std::string sprite_, ItemColor color_, ItemTypes itemType_)
    : sprite(std::move(sprite_)), color(color_), itemType(itemType_) {}

const ItemKind* ItemKind::GetNextBallAfterDestroy() const {
    const LevelEditorBase* base = LevelEditorBase::THIS;
    // With no catalogue the size is 0, so every index fails the range test and base is not
    // dereferenced.
    const int size = base ? static_cast<int>(base->items.size()) : 0;
    if (appearBallAfterDestroyNum < 0 || appearBallAfterDestroyNum >= size) {
        eng::Log::Error(
            "Item kind \"{}\" opens into catalogue entry {}, but the item catalogue has {} entries", sprite,
            appearBallAfterDestroyNum, size);
        return nullptr;
    }
    // This points into items and dangles once the catalogue is reloaded.
    return &base->items[static_cast<size_t>(appearBallAfterDestroyNum)];
}
