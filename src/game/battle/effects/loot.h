#pragma once

#include <utility>

#include "base/signal.h"
#include "game/data/ids/item_id.h"

namespace ember {

// An amount that the player is owed while its icon is on its way. It can be handed on or credited, but never
// copied, so it is paid only once.
class Loot {
public:
    Loot() = default;
    Loot(ItemID item, double amount) : item_(item), amount_(amount) {}
    Loot(Loot&& other) noexcept { *this = std::move(other); }
    Loot& operator=(Loot&& other) noexcept;

    ItemID item() const { return item_; }
    double amount() const { return amount_; }
    // Adds what is still owed to the inventory, and refreshes the counters.
    void Credit();
    // Credits it early whenever the app pauses or quits, so that it is in that save.
    Subscription CreditOnLeaving();

private:
    ItemID item_{};
    double amount_ = 0;
};

}  // namespace ember
