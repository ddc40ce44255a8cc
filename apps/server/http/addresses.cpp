/*
 * Strips ports from the text of addresses and reduces parsed addresses to the key under which a
 * client is counted.
 */
#include "apps/server/http/addresses.h"

#include <algorithm>

namespace ember::backend::web {

namespace asio = boost::asio;

std::string_view WithoutPort(std::string_view address) {
    if (address.starts_with('[')) return address.substr(1, address.find(']') - 1);
    const std::size_t colon = address.find(':');
    // A single colon separates a port; several mean a bare IPv6 address, which is kept whole.
    return colon != std::string_view::npos && address.rfind(':') == colon ? address.substr(0, colon)
                                                                          : address;
}

std::string AddressGroup(const asio::ip::address& address) {
    if (!address.is_v6()) return address.to_string();
    const asio::ip::address_v6 v6 = address.to_v6();
    // An IPv4 client seen through an IPv6 socket gets the same group as through an IPv4 one.
    if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
    asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

}  // namespace ember::backend::web
