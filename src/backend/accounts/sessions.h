#pragma once

#include "backend/requests/context.h"

namespace ember::backend {

// A session is a sign-in to an account: its two tokens and the number of its last write. An account has one
// at a time. Games write absolute values, so two at once would undo each other's progress and spending.

// Starts a session in place of the account's earlier one, and answers with its tokens.
Reply OpenSession(Context& context, std::int64_t account, int status);
// Finds the player by the request's access token, or refuses.
void Authenticate(Context& context);
// Runs a write once: refuses one that a later one has overtaken, and answers a repeat of the last one with
// its first answer, changing nothing. The answer is kept with the session, in the write's own transaction.
Reply RunWrite(Context& context, Reply (*run)(Context&));
void RefuseIfBanned(Database& db, std::int64_t account);

Reply CheckSession(Context& context);
Reply RefreshSession(Context& context);
Reply LogOut(Context& context);

}  // namespace ember::backend
