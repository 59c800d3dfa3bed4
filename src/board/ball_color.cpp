// Ball: the aim line's colour of a bubble, by its item kind.
#include "board/ball.h"

namespace {

constexpr eng::Color kBlue{0, 0, 1, 1};
constexpr eng::Color kGreen{0, 1, 0, 1};
constexpr eng::Color kRed{1, 0, 0, 1};
// The bubble's violet (128, 0, 255) and orange (255, 140, 0).
constexpr eng::Color kViolet{128.0f / 255.0f, 0, 1, 1};
constexpr eng::Color kOrange{1, 140.0f / 255.0f, 0, 1};
// The standard yellow: (255, 235, 4).
constexpr eng::Color kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
constexpr eng::Color kOther = eng::Color::Black();

// Values without a case of their own, such as Unbreakable and random, come out black through the
// default.
eng::Color SimpleColor(ItemColor color) {
    switch (color) {
        case ItemColor::BLUE:
            return kBlue;
        case ItemColor::GREEN:
            return kGreen;
        case ItemColor::RED:
            return kRed;
        case ItemColor::VIOLET:
            return kViolet;
        case ItemColor::YELLOW:
            return kYellow;
        case ItemColor::ORANGE:
            return kOrange;
        default:
            return kOther;
    }
}

// Powerups::NONE has no case here, so an Extra kind without a power-up gets black.
eng::Color PowerUpColor(Powerups powerUp) {
    switch (powerUp) {
        case Powerups::TRIPLE:
            return kYellow;
        case Powerups::GROW:
            return kGreen;
        case Powerups::FIRE:
            return kRed;
        case Powerups::WATER:
            return kBlue;
        default:
            return kOther;
    }
}

}  // namespace

// The type decides which field is read. An Extra kind with FIRE is red whatever its color field
// holds, and a Breakable kind is black even if its color is BLUE. The null test comes first
// because both fields are read through the pointer.
eng::Color Ball::GetColor(const ItemKind* kind) {
    if (!kind) return kOther;
    if (kind->itemType == ItemTypes::Simple) return SimpleColor(kind->color);
    if (kind->itemType == ItemTypes::Extra) return PowerUpColor(kind->powerUp);
    return kOther;
}

// A bubble that has no kind yet passes null on and gets black.
eng::Color Ball::GetColor() const {
    return GetColor(itemKind);
}
