#pragma once

#include "backend/requests/context.h"

namespace ember::backend {

// What players fetch and draw from the published files.

Reply GetChart(Context& context);
Reply ListCards(Context& context);
Reply Draw(Context& context);

}  // namespace ember::backend
