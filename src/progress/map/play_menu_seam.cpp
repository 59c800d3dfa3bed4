#include "progress/map/play_menu_seam.h"

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "play/game_event.h"
#include "progress/init_script.h"

void PlayMenuSeam::ShowPlayMenu() {
    if (InitScript::GetLife() >= 1) {
        engine().LoadScene(kGameScene);
        return;
    }
    eng::Log::Info("No lives left: wait for a life to refill before playing.");
    // The router calls this before the state is stored; go back to Map once PlayMenu has settled.
    Invoke([] { GameEvent::SetStatus(GameState::Map); }, 0.0f);
}
