// The game's leaderboards, which the service keeps and resets and the game reads.
#pragma once

#include <array>
#include <string_view>

namespace ember {

// A leaderboard, and the column of "user_ranking" that holds its score.
struct Ranking {
    std::string_view id;
    std::string_view column;
};

inline constexpr Ranking kPowerRanking{"6f1d2a40-93be-4c57-a1e8-0b7c5d3e9f01", "power"};
inline constexpr Ranking kStageRanking{"6f1d2a40-93be-4c57-a1e8-0b7c5d3e9f02", "stage"};
inline constexpr Ranking kLevelRanking{"6f1d2a40-93be-4c57-a1e8-0b7c5d3e9f03", "level"};
inline constexpr Ranking kAccountRanking{"6f1d2a40-93be-4c57-a1e8-0b7c5d3e9f04", "account"};
inline constexpr Ranking kBrotherRanking{"6f1d2a40-93be-4c57-a1e8-0b7c5d3e9f05", "brother"};
inline constexpr Ranking kDamageRanking{"6f1d2a40-93be-4c57-a1e8-0b7c5d3e9f06", "damage"};
inline constexpr std::array kRankings = {kPowerRanking,   kStageRanking,   kLevelRanking,
                                         kAccountRanking, kBrotherRanking, kDamageRanking};

}  // namespace ember
