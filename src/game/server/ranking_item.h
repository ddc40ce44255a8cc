#pragma once

#include <string>

#include "game/data/ids/country_id.h"

namespace ember {

// One entry of a ranking.
struct RankingItem {
    int ranking = 0;  // 1 is the best
    double score = 0;
    std::string nickname;
    int costume_id = 0;
    int level = 0;
    CountryID country{};
    int tier = 0;
    std::string guild;
};

}  // namespace ember
