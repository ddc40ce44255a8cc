// The automatic player's chores of the equipment: merging every spare copy, and the mastery grades.
#pragma once

#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

class EquipmentChores {
public:
    explicit EquipmentChores(Hands& hands) : hands_(hands) {}

    // Merges whatever kind has spare copies enough, then buys each mastery grade that is ready.
    void MergeAndMaster();

private:
    bool OpenTab(const char* tab);
    void MergeAll();
    void GradeUp();

    Hands& hands_;
};

}  // namespace ember::playtest
