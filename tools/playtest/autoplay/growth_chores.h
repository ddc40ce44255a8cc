// The automatic player's chores of the hero's growth: arts, workouts, the core and skills, and the tier.
#pragma once

#include <memory>

#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

class GrowthChores {
public:
    explicit GrowthChores(Hands& hands);
    ~GrowthChores();

    // Ten arts at a time, while the arts have had less than their share of the gems spent on both.
    void DrawArts(double summon_gems);
    // Whether the gems are kept for the arts, so that the summons leave them be.
    bool ArtsDue(double summon_gems) const;
    // With a share of the next hero level's price, in a round in which hero levels were bought.
    void Workout(bool bought_levels);
    // The core and the skills, the cheapest step first.
    void GrowCore();
    // The tier abilities evenly, and the next grade as soon as it can be paid.
    void RaiseTier();

private:
    class Player;
    std::unique_ptr<Player> player_;
};

}  // namespace ember::playtest
