// Links: ember_game
// Feeds arbitrary bytes to the reader of a ranking's extra text and of its row. Start it from a folder of
// extra texts:
//   fuzz_ranking_extras NEW_FOLDER
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/social/rankings/ranking_board.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ember::RankingItem item;
    ember::ReadRankingExtra(text, item);
    // The guild is the third part as written, so it can never be longer than the text.
    if (item.guild.size() > text.size()) std::abort();

    const ember::Row row(ember::TypedColumn::Members{{"rank", ember::TypedColumn(text)},
                                                     {"score", ember::TypedColumn(text)},
                                                     {"nickname", ember::TypedColumn(text)},
                                                     {"extra", ember::TypedColumn(text)}});
    const ember::RankingItem read = ember::ReadRankingRow(row);
    if (read.nickname != text || read.guild != item.guild || read.tier != item.tier) std::abort();
    std::vector<ember::RankingItem> both{read, item};
    ember::SortByRank(both);
    return 0;
}
