// The scene "game": the board, the launcher, the aim line and the session around them.

#include "engine/core/engine.h"
#include "rewards/achievements/achievement_event.h"
#include "scenes/game_aim.h"
#include "scenes/game_board.h"
#include "scenes/game_effects.h"
#include "scenes/game_launcher.h"
#include "scenes/game_parts.h"
#include "scenes/game_powerups.h"
#include "scenes/game_wallet.h"
#include "scenes/scene_sound.h"
#include "sound/music_player.h"

namespace game_scene {

void BuildSession(eng::Engine& engine, eng::Scene&) {
    BuildBackdropAndTopBar(engine);
    BuildLauncherDressing(engine);
    BuildMenus(engine);
    BuildLoadFailedMessage(engine);
}

void BuildGameScene(eng::Engine& engine, eng::Scene& scene) {
    game_board::BuildBoard(engine, scene);
    game_launcher::BuildLauncher(engine, scene);
    game_aim::BuildAimLine(engine, scene);
    game_powerups::BuildPowerups(engine, scene);
    BuildSession(engine, scene);
    game_effects::BuildScoreEffects(engine, scene);
    game_wallet::BuildWallet(engine);
    scene_sound::BuildSceneSound(engine, MusicPlayer::kGameTheme);
    // The end of a game counts for the achievements and the personal records.
    engine.CreateObject("AchievementEvent")->Add<AchievementEvent>();
}

void RegisterGameScene(eng::Engine& engine) {
    engine.RegisterScene("game", BuildGameScene);
}

}  // namespace game_scene
