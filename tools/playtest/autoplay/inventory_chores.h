// The automatic player's chores in the inventory: the boxes that it holds, and the alloy.
#pragma once

#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

class InventoryChores {
public:
    explicit InventoryChores(Hands& hands) : hands_(hands) {}

    // Both of these, while the tab is open.
    void Tidy();

private:
    // Every box, by the box tab's open-all button.
    void OpenBoxes();
    // Half of the tries that a crystal allows, once it has four tries' pieces and twice their whetstones; the
    // rest stays for limit-breaks.
    void MixCrystals();
    bool OpenTab(const char* tab);

    Hands& hands_;
};

}  // namespace ember::playtest
