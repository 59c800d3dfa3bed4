#pragma once
// The goal counter of the loaded level: how many caged pets have been freed out of how many. The loader
// creates one per "MODE" line; the goal icon and the on-screen counter read it.

#include <cstdint>
#include <memory>

#include "core/session_enums.h"

// Anything that can tell whether a level goal is reached.
class ITargetCheck {
public:
    virtual ~ITargetCheck() = default;
    // True when the goal is reached.
    virtual bool CheckTargetComplete() = 0;
};

// A count towards a total.
class Target : public ITargetCheck {
public:
    // Adds `inc` to the count.
    virtual void AddTargetCount(int32_t inc);
    // True when the count has reached the total.
    bool CheckTargetComplete() override;

    // Pets rescued so far.
    int32_t target_count = 0;
    // Pets to rescue.
    int32_t total_target_count = 0;
};

// The counter of a RescuePets level.
class CubTarget : public Target {
public:
    // True when every pet is free (count >= total).
    bool CheckTargetComplete() override;
};

// The goal of the loaded level. Only a RescuePets goal has a counter; for Top and Round goals creating the
// manager logs "Please add some cubs to the level!" and every counting operation is an error (logged,
// answered with 0 or false).
class TargetManager {
public:
    explicit TargetManager(TargetType type);

    // Adds `inc` to the number of rescued pets.
    void AddTargetCount(int32_t inc);
    // True when every pet is free. False without a counter.
    bool CheckTargetComplete();
    // Sets the number of pets to rescue.
    void SetTotalTargetCount(int32_t total);
    // The goal kind.
    TargetType GetTarget() const { return targetType; }
    // Pets rescued so far; 0 without a counter.
    int32_t GetTargetCount() const;
    // Pets to rescue; 0 without a counter.
    int32_t GetTotalTargetCount() const;

    // The counter; none for goals other than RescuePets.
    std::unique_ptr<Target> target;
    TargetType targetType;

private:
    bool HasCounter(const char* operation) const;
};
