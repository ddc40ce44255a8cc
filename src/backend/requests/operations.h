#pragma once

#include <string_view>

#include "backend/requests/context.h"

namespace ember::backend {

// What an operation asks of the caller and of the service's state.
enum class Access {
    always,  // No token; answered during maintenance too.
    anyone,  // No token.
    read,    // A player's token.
    write,   // A player's token and a sequence number.
    save,    // A write that is stored during maintenance too.
};

struct Operation {
    std::string_view name;
    Access access;
    Reply (*run)(Context&);
};

// Null for an unknown name.
const Operation* FindOperation(std::string_view name);

}  // namespace ember::backend
