#pragma once
// The menus of the scenes. Every scene with menus has the canvas "Canvas" (drawn above everything else
// of the scene) with its menus, the loading canvas "CanvasLoading" above it, and one MenuManager that
// holds them. The game scene adds the menus of play.

namespace eng {
class Engine;
class Object;
}  // namespace eng

class MenuManager;

namespace scene_menus {

// Canvas orders: the menus above the scene's chips, buttons and popups; the loading screen on top.
inline constexpr int kMenusOrder = 50;
inline constexpr int kLoadingOrder = 60;

// The scene's MenuManager, created on the object "MenuManager" when there is none.
MenuManager& Manager(eng::Engine& engine);
// The canvas "Canvas" for menus, created when missing.
eng::Object* MenusCanvas(eng::Engine& engine);

// Builds on `canvas` the menus of every scene: the pre-play menu "MenuPlay", the lives shop, settings,
// and the menus later features fill (gem shop, reward popup, ads statement, privacy and VIP dialogs)
// with the congratulations menu; then the loading canvas. Registers them with the manager.
void BuildCommonMenus(eng::Engine& engine, eng::Object* canvas);
// Builds on `canvas` the menus of play: the in-play button bar "PlayMain" (pause), pause, the continue
// offer "PreFailedBanner", game over "MenuGameOver", the win screen "MenuComplete", the tutorial tip
// "MenuTutorial" and "PreTutorial". Build them before the common menus (those draw above).
void BuildPlayMenus(eng::Engine& engine, eng::Object* canvas);
// The in-play button bar "PlayMain" with the pause button; build it first on the canvas (menus cover it).
void BuildPlayBar(eng::Object* canvas);
// The map scene's menus: the canvas and the common menus.
void BuildMapMenus(eng::Engine& engine);

}  // namespace scene_menus
