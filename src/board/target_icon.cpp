/*
 * Uses the numeric goal value as an index into the art names, in a routine started on each enable.
 */
#include "board/target_icon.h"

#include "board/level_data.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"

void TargetIcon::OnEnable() {
    StartRoutine(ShowIcon());
}

eng::Routine TargetIcon::ShowIcon() {
    co_await eng::NextFrame();
    const int index = static_cast<int>(LevelData::GetTarget());
    eng::SpriteRenderer* picture = object().Get<eng::SpriteRenderer>();
    // Indexes 0 to 2 are accepted; another value leaves the picture unchanged.
    if (picture && index >= 0 && index < static_cast<int>(targets.size()))
        picture->art = targets[static_cast<size_t>(index)];
}
