#pragma once

#include "backend/requests/context.h"

namespace ember::backend {

// The signed-in player's own account record.

Reply GetAccount(Context& context);
Reply CheckNickname(Context& context);
// With the members of a save, the name and the save are stored together or not at all.
Reply SetNickname(Context& context);
Reply SetCountry(Context& context);
// An empty token deletes it.
Reply SetPushToken(Context& context);
// Deletes the account with everything it owns.
Reply Withdraw(Context& context);

std::optional<std::int64_t> FindByNickname(Database& db, std::string_view nickname);

}  // namespace ember::backend
