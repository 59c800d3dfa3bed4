#pragma once
// The map's more-games panel: the round "Games" button in the left column of map buttons, and on the
// canvas "CanvasMenu" the panel "MoreGamesPanel" offering four of the makers' other games, with its
// download confirmation "DownloadPanel" whose OK opens the chosen game's store page.

namespace eng {
class Engine;
}

namespace more_games_widgets {

inline constexpr int kCanvasOrder = 52;

// Builds the panel on its canvas, then the button on the canvas `hudCanvasName`.
void BuildMoreGames(eng::Engine& engine, const char* hudCanvasName);

}  // namespace more_games_widgets
