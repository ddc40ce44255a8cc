#pragma once

#include <array>
#include <vector>

#include "base/signal.h"
#include "engine/routine/routine.h"
#include "game/social/rankings/ranking_board.h"

namespace ember {

// What the ranking page shows, kept between its openings. Fetches run on the gateway, so they end even when
// the page closes; only the one started last fills its list and the page.
class RankingController {
public:
    enum class Phase { loading, shown, reset };

    static RankingController& main();

    // Sends the player's score, then reads the own entry and the top hundred.
    void Fetch(RankingCategory category);

    // The tab that the page opens on.
    RankingCategory category = RankingCategory::power;
    Phase phase() const { return phase_; }
    // Best rank first.
    const std::vector<RankingItem>& list(RankingCategory category) const {
        return lists_[static_cast<int>(category)];
    }
    // Raised whenever the phase or a list changes.
    Signal<> changed;

private:
    Routine RoutineFetch(RankingCategory category, int number);

    std::array<std::vector<RankingItem>, 6> lists_;
    Phase phase_ = Phase::shown;
    int latest_ = 0;
};

}  // namespace ember
