// What the service hands out for an operator's mail or a coupon.
#pragma once

#include <vector>

#include "game/items/economy/reward_item.h"
#include "platform/service/grant.h"

namespace ember {

// The id is one of goods, or of a bundle, which is given once whatever the count. Any other gives nothing.
Rewards MailContents(int item_id, double item_count);

// Credits the grants, drops the mails that carried them, and saves the goods together with the grants' ids,
// which ends the service's debt. Gives the lines to show.
Rewards CreditGrants(const std::vector<platform::Grant>& grants);

}  // namespace ember
