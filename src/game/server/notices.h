// The dialogs through which the gateway speaks to the player.
#pragma once

#include "engine/routine/routine.h"
#include "platform/service/server_response.h"

namespace ember::notices {

void NetworkTrouble();
// The same, ending when the player has closed it.
Routine NoNetwork();
void NoAdvertisement();

// These offer only to quit.
void LoginFailed();
void Banned();
void IdentityOwnsAnotherAccount();
void Fault(const platform::ServerResponse& response);

// Offers to try again or to quit, and ends when the player has chosen the first.
Routine LoadingStalled();

}  // namespace ember::notices
