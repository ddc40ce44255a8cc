#pragma once

#include <string>

#include "base/ticks.h"

namespace ember {

// One mail from the operators. It stays on the service until the player receives it.
struct AdminMailItem {
    // The mail's key on the service.
    std::string indate;
    std::string title;
    std::string content;
    Ticks expiration_date = 0;
    // A goods id or, when no goods row has it, a bundle of the pkg_item table.
    int item_id = 0;
    double item_count = 0;
};

}  // namespace ember
