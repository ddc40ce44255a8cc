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

// The most that a request's body may hold, by what its operation can use. Most carry a few short texts.
inline constexpr std::size_t kSmallBody = 4 << 10;

struct Operation {
    std::string_view name;
    Access access;
    Reply (*run)(Context&);
    std::size_t max_body = kSmallBody;
};

// Null for an unknown name.
const Operation* FindOperation(std::string_view name);
// What a body for the operation may hold; an unknown one takes a small body, to be refused.
std::size_t BodyLimit(std::string_view name);

}  // namespace ember::backend
