// The automatic player's chores of the mech: its parts, then its stats and limit-breaks.
#pragma once

#include "game/data/ids/zodo_skill_id.h"
#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

class MechChores {
public:
    explicit MechChores(Hands& hands) : hands_(hands) {}

    // The parts as soon as they can be paid, the cheapest first; once the mech is whole, the cheapest stat
    // with the cogs, and a limit-break with gems to spare.
    void BuildMech();

private:
    bool OpenTab(const char* tab);
    bool BuyParts();
    void RaiseStats();
    bool TapStat(ZodoSkillID id);
    void BreakLimit();

    Hands& hands_;
};

}  // namespace ember::playtest
