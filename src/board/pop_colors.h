#pragma once
// The colour of the pop effect of a bubble of each colour.

#include "core/item_enums.h"
#include "engine/base/math.h"

// Blue, green, red, violet, yellow and orange as themselves, Unbreakable grey, anything else white.
inline eng::Color PopColor(ItemColor color) {
    switch (color) {
        case ItemColor::BLUE:
            return {0, 0, 1, 1};
        case ItemColor::GREEN:
            return {0, 1, 0, 1};
        case ItemColor::RED:
            return {1, 0, 0, 1};
        case ItemColor::VIOLET:
            return {1, 0, 1, 1};
        case ItemColor::YELLOW:
            return {1, 0.9215686f, 0.0156863f, 1};
        case ItemColor::ORANGE:
            return {1, 0.5176471f, 0, 1};
        case ItemColor::Unbreakable:
            return {0.5f, 0.5f, 0.5f, 1};
        default:
            return eng::Color::White();
    }
}
