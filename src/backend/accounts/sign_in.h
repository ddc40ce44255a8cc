#pragma once

#include <memory>

#include "backend/requests/context.h"

namespace ember::backend {

// The ways into an account: a device's guest secret, or an identity of the sandbox provider.

Reply SignUpGuest(Context& context);
Reply LogInGuest(Context& context);

Reply IssueIdentityToken(Context& context);
// For "identity/token"; the hash can then be done elsewhere.
std::shared_ptr<SignInCheck> PrepareSignInCheck(Context& context);
Reply LogInFederated(Context& context);
Reply CheckFederatedUser(Context& context);
Reply LinkFederation(Context& context);

// Closes the guest's way into an account that has an identity. Linking itself leaves it open: a
// game that missed the answer would start as a guest again and must not find an empty account. The coupons
// the account used stay used for that guest.
void RetireLinkedGuest(Database& db, std::int64_t account);

}  // namespace ember::backend
