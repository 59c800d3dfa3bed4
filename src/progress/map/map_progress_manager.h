#pragma once
// How the level map reads and writes the stars of each level. LevelsMap holds one progress manager for the
// whole run: by default the one below on the engine's key-value store; tests and tools may put their own
// in its place with LevelsMap::OverrideMapProgressManager. Main thread only.

#include <string>

class IMapProgressManager {
public:
    virtual ~IMapProgressManager() = default;
    // The stored stars of `level` (0 when none are stored).
    virtual int LoadLevelStarsCount(int level) = 0;
    // Stores `starsCount` stars for `level`; the store is not saved here.
    virtual void SaveLevelStarsCount(int level, int starsCount) = 0;
    // Forgets the stars of `level`.
    virtual void ClearLevelProgress(int level) = 0;
};

// The default manager: stars live in the store of the running engine under GetLevelKey(level). Without
// an engine, loads give 0 and writes change nothing (each logs an error).
class StoreMapProgressManager : public IMapProgressManager {
public:
    // The most stars a level can hold; a stored value outside 0..kMaxStars is logged and read clamped.
    static constexpr int kMaxStars = 3;

    // "Level.{0:000}.StarsCount" for `level`: at least three digits, zero-padded (Level.007.StarsCount).
    static std::string GetLevelKey(int level);

    int LoadLevelStarsCount(int level) override;
    void SaveLevelStarsCount(int level, int starsCount) override;
    void ClearLevelProgress(int level) override;
};
