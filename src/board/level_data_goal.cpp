// LevelData: the completion test of the level goal, which also asks the play session for its stars.

#include "board/level_data.h"
#include "play/mainscript.h"

bool LevelData::CheckTargetComplete() {
    if (!IsTargetCubs()) return false;
    const mainscript* session = mainscript::Instance.Get();
    return targetManager->CheckTargetComplete() && session && session->stars > 0;
}
