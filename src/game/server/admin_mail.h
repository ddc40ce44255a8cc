#pragma once

#include "base/ticks.h"
#include "platform/service/server_response.h"

namespace ember {

class CurrentUser;

// Adds the listed posts that the player does not hold yet. An unreadable one is logged and skipped.
void ReadAdminMails(CurrentUser& user, const platform::ServerResponse& post_list);

// The mail is polled at minutes 1 and 31 of the local clock.
Ticks NextMailPoll(Ticks now_local);

}  // namespace ember
