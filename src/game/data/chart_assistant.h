#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/signal.h"
#include "engine/routine/routine.h"
#include "game/data/chart_progress.h"
#include "game/data/charts.h"

namespace ember {

// The game's data tables. They are filled once at start-up and only read afterwards.
class ChartAssistant : public Charts {
public:
    static ChartAssistant& main();

    // Downloads the charts that have changed and loads them all. It ends only with every table in place:
    // after a failure the player chooses between trying again and quitting.
    Routine SetupAsync();
    Signal<const ChartProgress&> on_progress;

    // The selected file id of each probability card, by the card's name.
    std::map<std::string, std::string, std::less<>> probability_cards;
};

}  // namespace ember
