#pragma once

#include <string>

#include "platform/service/exchange_transport.h"

namespace ember::platform {

// Reaches an `emberstride-server` over one kept-alive connection. Throws, with a message for the
// user, unless the address starts with http:// or https://.
std::unique_ptr<Transport> MakeHttpTransport(std::string url, Threading threading);

}  // namespace ember::platform
