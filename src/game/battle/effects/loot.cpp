#include "game/battle/effects/loot.h"

#include "game/core/project.h"
#include "game/server/current_user.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {

Loot& Loot::operator=(Loot&& other) noexcept {
    item_ = other.item_;
    amount_ = std::exchange(other.amount_, 0);
    return *this;
}

void Loot::Credit() {
    if (amount_ == 0 || !CurrentUser::Exists()) return;
    CurrentUser::main().Add(item_, std::exchange(amount_, 0));
    ItemCounter::refresh.Raise();
}

Subscription Loot::CreditOnLeaving() {
    return Project::main().on_leaving.Subscribe([this] { Credit(); });
}

}  // namespace ember
