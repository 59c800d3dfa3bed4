/*
 * Decides in the constructor whether the goal gets a counter, and passes each counting call
 * through HasCounter before target is dereferenced. A goal without a counter therefore costs a log
 * line per call instead of a null access.
 */
#include "board/target_manager.h"

#include "core/enum_names.h"
#include "engine/base/log.h"

void Target::AddTargetCount(int32_t inc) {
    target_count += inc;
}

bool Target::CheckTargetComplete() {
    // A new counter stands at 0 of 0, which already passes this test, so the total has to be set
    // before the answer means anything.
    return target_count >= total_target_count;
}

bool CubTarget::CheckTargetComplete() {
    return target_count >= total_target_count;
}

TargetManager::TargetManager(TargetType type) : targetType(type) {
    if (type == TargetType::RescuePets)
        target = std::make_unique<CubTarget>();
    else
        eng::Log::Error("Please add some cubs to the level!");
}

bool TargetManager::HasCounter(const char* operation) const {
    if (target) return true;
    eng::Log::Error(
        "{}: the level goal {} (MODE {}) has no pet counter; only RescuePets levels can be played", operation,
        ToString(targetType), static_cast<int>(targetType));
    return false;
}

void TargetManager::AddTargetCount(int32_t inc) {
    if (HasCounter("AddTargetCount")) target->AddTargetCount(inc);
}

bool TargetManager::CheckTargetComplete() {
    // The && stops at a missing counter, so target is dereferenced only when it exists.
    return HasCounter("CheckTargetComplete") && target->CheckTargetComplete();
}

void TargetManager::SetTotalTargetCount(int32_t total) {
    if (HasCounter("SetTotalTargetCount")) target->total_target_count = total;
}

int32_t TargetManager::GetTargetCount() const {
    return HasCounter("GetTargetCount") ? target->target_count : 0;
}

int32_t TargetManager::GetTotalTargetCount() const {
    return HasCounter("GetTotalTargetCount") ? target->total_target_count : 0;
}
