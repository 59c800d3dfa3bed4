// The full load for play: the level chosen on the map comes from the store.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/store/store.h"
#include "game/board/level_fixture.h"

namespace {

// Runs the full play load against an in-memory store and checks which level it picks, what board
// size it reports and what it leaves behind when it fails. Each test writes a number under
// "OpenLevel" or leaves it unset, calls Load, then reads the static LevelData. Load clears called_
// first, so the flag speaks only for the latest load, while rows_ and cols_ keep the values of the
// last load that reached the callback.
class PlayLoadTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        UseFixtureLevels();
    }
    bool Load() {
        called_ = false;
        return LevelData::LoadLevel(
            [this](int rows, int cols) {
                called_ = true;
                rows_ = rows;
                cols_ = cols;
            },
            *store_, random_);
    }
    std::unique_ptr<eng::Store> store_ = eng::Store::OpenInMemory();
    bool called_ = false;
    int rows_ = -1;
    int cols_ = -1;
};

TEST_F(PlayLoadTest, NoStoredLevelPlaysLevelOne) {
    ASSERT_TRUE(Load());
    EXPECT_EQ(LevelData::currentLevel, 1);
    EXPECT_TRUE(called_);
    EXPECT_EQ(rows_, 4);  // rows first
    EXPECT_EQ(cols_, 11);
    EXPECT_EQ(Cell(0, 5), code::kCubRed);
}

TEST_F(PlayLoadTest, StoredZeroPlaysLevelOne) {
    store_->SetInt("OpenLevel", 0);
    ASSERT_TRUE(Load());
    EXPECT_EQ(LevelData::currentLevel, 1);
}

TEST_F(PlayLoadTest, PlaysTheStoredLevel) {
    store_->SetInt("OpenLevel", 7);
    ASSERT_TRUE(Load());
    EXPECT_EQ(LevelData::currentLevel, 7);
    EXPECT_EQ(rows_, 6);
    EXPECT_EQ(LevelData::GetTotalTargetCount(), 2);
}

TEST_F(PlayLoadTest, FailedLoadDoesNotBuildTheBoard) {
    ASSERT_TRUE(Load());
    // The good load above gives the snapshot a real level to hold. It is taken once, so each
    // failing number must leave that same state, also after the failures before it.
    const LevelSnapshot before = LevelSnapshot::Take();
    for (int level : {5, 6, 404}) {
        SCOPED_TRACE(level);
        store_->SetInt("OpenLevel", level);
        eng::LogCapture log;
        EXPECT_FALSE(Load());
        EXPECT_FALSE(called_);
        EXPECT_TRUE(log.Contains("Level " + std::to_string(level)));
        EXPECT_EQ(LevelSnapshot::Take(), before);
    }
}

}  // namespace
