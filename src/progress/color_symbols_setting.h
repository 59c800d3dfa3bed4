#pragma once
// The colour-blind symbols setting: stored under a key of its own, read by the symbols on the board
// (play/color_symbols.h) and written by the settings menu's switch (progress/menus/symbols_switch.h).

namespace eng {
class Engine;
class Store;
}  // namespace eng

namespace color_symbols {

// The stored switch: 1 draws the symbols, absent or 0 does not.
inline constexpr const char* kKey = "ColorBlindSymbols";

bool On(const eng::Store& store);
// The switch as `engine`'s store holds it, read once a frame: every bubble asks each frame, and a store
// lookup per bubble would cost more than the rest of a frame's symbol work.
bool OnThisFrame(eng::Engine& engine);
// Stores the switch and saves the store at once.
void SetOn(eng::Engine& engine, bool on);

}  // namespace color_symbols
