// The six rankings, and how their rows are read and their scores shown.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/server/current_user.h"
#include "game/server/ranking_item.h"
#include "game/server/row.h"
#include "game/social/entry.h"

namespace ember {

struct RankingKind {
    RankingCategory category;
    const char* column;  // of the player's "user_ranking" row
    std::string (*uuid)();
    double (*score)();  // what the player has reached now
};

const RankingKind& KindOf(RankingCategory category);

// The extra text beside a score: costume, hero level, guild, tier and country, comma-separated. A part
// that is missing or that cannot be read leaves its field 0 (the guild empty).
void ReadRankingExtra(std::string_view extra, RankingItem& item);
// A row of a ranking: "rank", "score", "nickname" and "extra". What cannot be read stays 0 or empty.
RankingItem ReadRankingRow(const Row& row);
// Best rank first; entries of the same rank keep the service's order.
void SortByRank(std::vector<RankingItem>& items);

// How a score of that ranking reads. A stage past the last chapter shows as its plain number.
std::string RankingScoreText(RankingCategory category, double score);

}  // namespace ember
