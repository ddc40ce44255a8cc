#pragma once

#include <boost/asio/ip/address.hpp>

#include <string>
#include <string_view>

namespace ember::backend::web {

// An address as a proxy may give it, with its port: "192.0.2.1:5000" or "[2001:db8::1]:5000".
std::string_view WithoutPort(std::string_view address);

// Where a connection comes from, as its rations count it: an IPv6 address by its first 64 bits, which one
// subscriber usually has all of.
std::string AddressGroup(const boost::asio::ip::address& address);

}  // namespace ember::backend::web
