#pragma once
// The wallet of the scene "game": two chips at the sides of the launcher area — lives with the refill
// countdown on the left, gems on the right — so the player sees what a continue or a boost would cost.

namespace eng {
class Engine;
}

namespace game_wallet {

void BuildWallet(eng::Engine& engine);

}  // namespace game_wallet
