// The automatic player's chores of the hero's costumes.
#pragma once

#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

class CostumeChores {
public:
    explicit CostumeChores(Hands& hands) : hands_(hands) {}

    // Buys the cheapest free costume once the gems left after it still pay for the summons, and wears it;
    // then spends the cores, which nothing else takes, on the costume whose next level costs least.
    void Dress();

private:
    // Shows that costume's cell, scrolling the grid from its top.
    const Object* FindCell(int costume_id);
    void Buy();
    void LevelUp();

    Hands& hands_;
};

}  // namespace ember::playtest
