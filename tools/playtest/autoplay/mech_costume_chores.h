// The automatic player's chores of the mech's costumes. Once the mech is whole it buys costumes with gems
// that nothing else waits for, wears the best that it holds, and levels them with a share of its cogs.
#pragma once

#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

class MechCostumeChores {
public:
    explicit MechCostumeChores(Hands& hands) : hands_(hands) {}

    // `gems_spare` says whether the arts and summons leave the gems be this round.
    void Dress(bool gems_spare);

private:
    bool OpenTab();
    // The costume's row, scrolled into view.
    const Object* FindRow(int id);
    // False when the tap could not be made, or a shortage was answered.
    bool Tap(int id, const char* button);

    Hands& hands_;
    bool tab_open_ = false;
};

}  // namespace ember::playtest
