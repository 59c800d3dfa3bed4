#pragma once
// LeaderboardChecker: keeps the two personal records beside the achievements, from the same two events:
// the highest level completed ("LbHighestMap") and the highest score in one game ("LbHighestScore").
// Static, main thread only.

class LeaderboardChecker {
public:
    static constexpr const char* kHighestMapKey = "LbHighestMap";
    static constexpr const char* kHighestScoreKey = "LbHighestScore";

    static void RegisterEventListening();
    static void UnRegisterEventListening();
    // Stores `level` when it beats the record.
    static void CompleteLevel(int level);
    // Stores `scores` when it beats the record.
    static void GetScores(int scores);
};
