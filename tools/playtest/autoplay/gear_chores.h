// The automatic player's chores of the gear's spare copies: merging them, converting them into crystals that
// a limit-break lacks, and trying the worn ring's and pendant's upgrades.
#pragma once

#include "game/equipment/gear.h"
#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

class GearChores {
public:
    explicit GearChores(Hands& hands) : hands_(hands) {}

    // The equipment page on the slot's tab.
    bool OpenSlot(GearSlot slot);
    // The detail page of the piece.
    bool Open(const Gear& gear);

    // Converts the worn weapons' spare copies while a limit-break lacks crystals, merges the spare copies of
    // every other piece, and tries the worn accessories' upgrades while the polish lasts.
    void Tend();
    // Converts one batch of spare copies while the daily quest of converting is open: of the weapon of the
    // lowest grade that has them, whose copies would otherwise merge into little.
    void ConvertForQuest();

private:
    void Convert();
    void Merge();
    void UpgradeAccessories();
    // Opens the piece on that tab of its detail page.
    bool OpenOn(const Gear& gear, const char* tab);

    Hands& hands_;
};

}  // namespace ember::playtest
