#pragma once

#include "backend/requests/context.h"

namespace ember::backend {

// Public chat channels. Members poll for messages, and the service names every sender itself.

Reply ListChannels(Context& context);
Reply JoinChannel(Context& context);
Reply LeaveChannel(Context& context);
Reply PollChannel(Context& context);
// A poll once more, after it was held: only what is new, without renewing the seat, so that it can be read
// beside the batches. The poll that follows renews it.
Reply RereadChannel(Context& context);
Reply GetRecentChat(Context& context);
Reply SendChat(Context& context);

Reply ListBlocks(Context& context);
Reply BlockPlayer(Context& context);
Reply UnblockPlayer(Context& context);
Reply ReportPlayer(Context& context);

}  // namespace ember::backend
