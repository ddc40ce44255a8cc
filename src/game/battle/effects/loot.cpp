/*
 * Moves and pays out an owed amount, setting it to 0 at its old place each time.
 */
#include "game/battle/effects/loot.h"

#include "game/core/project.h"
#include "game/items/economy/change.h"
#include "game/server/current_user.h"

namespace ember {

Loot& Loot::operator=(Loot&& other) noexcept {
    item_ = other.item_;
    amount_ = std::exchange(other.amount_, 0);
    return *this;
}

void Loot::Credit() {
    // Without a user the amount stays owed, so a later call can still pay it.
    if (amount_ == 0 || !CurrentUser::Exists()) return;
    Commit({.kind = ChangeKind::income, .goods = {RewardItem::Goods(item_, std::exchange(amount_, 0))}});
}

Subscription Loot::CreditOnLeaving() {
    return Project::main().on_leaving.Subscribe([this] { Credit(); });
}

}  // namespace ember
