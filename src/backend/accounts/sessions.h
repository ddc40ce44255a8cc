#pragma once

#include "backend/requests/context.h"

namespace ember::backend {

// A session is a sign-in to an account: its two tokens and the number of its last write. An account has one
// at a time. Games write absolute values, so two at once would undo each other's progress and spending.

// Starts a session in place of the account's earlier one, and answers with its tokens.
Reply OpenSession(Context& context, std::int64_t account, int status);
// Finds the player by the request's access token, or refuses.
void Authenticate(Context& context);
// Refuses a write that a later one has overtaken, and notes whether it is a repeat.
void AdmitWrite(Context& context);
void RefuseIfBanned(Database& db, std::int64_t account);

Reply CheckSession(Context& context);
Reply RefreshSession(Context& context);
Reply LogOut(Context& context);

}  // namespace ember::backend
