/*
 * Declares how mail reaches a player, is listed, and is traded for a grant when received.
 */
#pragma once

#include "backend/play/gifts.h"
#include "backend/requests/context.h"

namespace ember::backend {

// Administrator mail.

void DeliverMail(Database& db, std::int64_t account, const Mail& mail, Ticks now);

Reply ListMail(Context& context);
Reply ReceiveMail(Context& context);
Reply ReceiveAllMail(Context& context);

}  // namespace ember::backend
