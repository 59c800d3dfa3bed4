#pragma once
// One kind of bubble: an entry of the item catalogue (LevelEditorBase::items). Bubbles share their kind by
// pointer; a kind is never copied per bubble.

#include <cstdint>
#include <string>

#include "core/item_enums.h"

class ItemKind {
public:
    ItemKind() = default;
    // A kind with a picture, a matching colour and a type; every other field takes its default.
    ItemKind(std::string sprite, ItemColor color, ItemTypes itemType);

    // The catalogue entry this shell opens into: the entry at index appearBallAfterDestroyNum of
    // LevelEditorBase::THIS. nullptr, with an error in the log, when there is no catalogue or the index is
    // negative or at or beyond its end. Callers only ask for it when appearBallAfterDestroyNum >= 1.
    const ItemKind* GetNextBallAfterDestroy() const;

    // Art name of the bubble's picture ("ball_red"); empty for the unused entry 0.
    std::string sprite;
    // Colour for matching; random for any level colour.
    ItemColor color = ItemColor::random;
    ItemTypes itemType = ItemTypes::Simple;
    // For Extra kinds: the power-up the bubble carries.
    Powerups powerUp = Powerups::NONE;
    // Template name of a decoration for the bubble; empty for none.
    std::string decoration;
    // How the decoration is combined with the picture.
    ApplyingPrefabTypes applyingPrefab = ApplyingPrefabTypes::Replace;
    // Template name of the effect spawned where a bubble of this kind bursts or turns into another kind;
    // empty for none.
    std::string onDestroyEffect;
    // For Breakable kinds: catalogue index of the kind the shell opens into; 0 or less bursts the shell.
    int32_t appearBallAfterDestroyNum = 0;
};
