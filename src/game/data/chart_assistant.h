#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/data/charts.h"

namespace ember {

// The game's data tables. They are filled once at start-up and only read afterwards.
class ChartAssistant : public Charts {
public:
    static ChartAssistant& main();

    // The selected file id of each probability card, by the card's name.
    std::map<std::string, std::string, std::less<>> probability_cards;
};

}  // namespace ember
