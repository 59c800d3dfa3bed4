#pragma once
// PlayMenuSeam: the map scene's screens until the menu manager holds the pre-play menu. It is the
// scene's SessionMenus: a chosen level (PlayMenu) goes straight into play ("game") while a life is left;
// with no life the choice is undone (state Map) and "No lives left" is logged. The pre-play menu takes
// its place by being the map's SessionMenus instead.

#include "engine/core/component.h"
#include "play/session_menus.h"

class PlayMenuSeam : public eng::Component, public SessionMenus {
public:
    static constexpr const char* kGameScene = "game";
    void ShowPlayMenu() override;
};
