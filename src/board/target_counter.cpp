#include "board/target_counter.h"

#include <fmt/format.h>

#include "board/level_data.h"
#include "engine/core/object.h"
#include "engine/render/text_renderer.h"

void TargetCounter::LateUpdate() {
    // Only a RescuePets goal has a counter to show (other goals cannot be played).
    if (!LevelData::IsTargetCubs()) return;
    const int count = LevelData::GetTargetCount();
    if (count == target) return;
    if (eng::TextRenderer* label = object().Get<eng::TextRenderer>())
        label->text = fmt::format("{}/{}", count, LevelData::GetTotalTargetCount());
    target = count;
}
