#pragma once

#include <string>
#include <string_view>

namespace ember::backend {

// The network of a request's peer, which one provider usually hands out together: an IPv4 /24 or an IPv6
// /48, as "192.0.2.0/24". What is no address stands for itself, and nothing for nothing.
std::string NetworkOf(std::string_view peer);

}  // namespace ember::backend
