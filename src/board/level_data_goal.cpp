// LevelData: the completion test of the level goal, which also asks the play session for its stars.

#include "board/board_session.h"
#include "board/level_data.h"

bool LevelData::CheckTargetComplete() {
    if (!IsTargetCubs()) return false;
    const BoardSession* session = BoardSession::Current();
    return targetManager->CheckTargetComplete() && session && session->stars > 0;
}
