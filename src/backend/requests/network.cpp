/*
 * Reduces a peer's address to the text of its network, trying IPv4 first, then IPv6, and returning
 * anything else unchanged.
 */
#include "backend/requests/network.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>

namespace ember::backend {

std::string NetworkOf(std::string_view peer) {
    // A server names an IPv6 peer by its /64 already.
    const std::string address(peer.substr(0, peer.find('/')));
    in_addr v4{};
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1) {
        const std::uint32_t bits = ntohl(v4.s_addr);
        return fmt::format("{}.{}.{}.0/24", bits >> 24, (bits >> 16) & 0xff, (bits >> 8) & 0xff);
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, address.c_str(), &v6) == 1) {
        // Keeps the first six bytes, which are the 48 bits of the prefix: 2001:db8:1:2::5 becomes
        // 2001:db8:1::/48.
        std::fill(std::begin(v6.s6_addr) + 6, std::end(v6.s6_addr), 0);
        char text[INET6_ADDRSTRLEN] = {};
        inet_ntop(AF_INET6, &v6, text, sizeof text);
        return std::string(text) + "/48";
    }
    return std::string(peer);
}

}  // namespace ember::backend
