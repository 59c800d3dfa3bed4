#pragma once
// Cub: the freed pet character. The pet's flight spawns it where the pet was freed; it shows its pet's
// colour, squeaks (the sound bank's `pops` and one of its `baby` clips), drops by parachute to a random
// point of its landing area and stays there until the scene ends. The template gives it a first child
// holding its pictures (body, parachute, shadow).

#include <array>
#include <string>

#include "core/item_enums.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Object;
class SpriteRenderer;
}  // namespace eng

class Cub : public eng::Component {
public:
    // Seconds the descent takes.
    static constexpr float kDescentTime = 2.1f;
    // The colour the next pet character shows; BLUE at start. The pet's flight sets it right before it
    // spawns the character, which takes it as its own `color` when it is made.
    static ItemColor heroColor;

    // Picks the body picture, plays the voice, picks the landing point and the drawing order, and starts
    // the descent.
    void Start() override;
    // Moves one step of the descent; lands at its end.
    void FixedUpdate() override;

    // Visuals switched at landing.
    eng::Ref<eng::Object> shadow;
    eng::Ref<eng::Object> parachute;
    // Two corners of the landing area, world units.
    std::array<eng::Vec2, 2> randomPos{eng::Vec2{0.9f, -3.5f}, eng::Vec2{3.08f, -2.7f}};
    // The landing point drawn for this pet.
    eng::Vec2 targetPos{};
    // The colour this character shows: heroColor when it was made. Taken then, not when it starts,
    // because pets freed in one pass spawn their characters before any of them starts, each after
    // setting heroColor to its own colour.
    ItemColor color = heroColor;
    // The voice clip drawn for this pet from the sound bank's `baby` list when it starts; empty without
    // a sound bank.
    std::string audioClip;
    // The picture of its body and the six body pictures, for BLUE, GREEN, RED, VIOLET, YELLOW, ORANGE.
    eng::Ref<eng::SpriteRenderer> heroBody;
    std::array<std::string, 6> heroSprites{"cub_blue",   "cub_green",  "cub_red",
                                           "cub_violet", "cub_yellow", "cub_orange"};
    // True once it has landed.
    bool landed = false;

private:
    eng::Vec2 startPos_{};
    double startTime_ = 0;
};
