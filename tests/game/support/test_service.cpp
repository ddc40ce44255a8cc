/*
 * Opens the embedded service on a temporary folder and lets a test read or change what it has
 * stored. Each access makes a new operator on that same folder and clock, and works on the last
 * player.
 */
#include "tests/game/support/test_service.h"

#include <nlohmann/json.hpp>

#include "apps/common/service_link.h"
#include "base/files.h"

namespace ember {

// The clock callback reads the member at each call, so moving the time on reaches the service at
// once.
TestService::TestService()
    : transport_(OpenService({.threading = platform::Threading::none,
                              .data = ServiceFolder(),
                              .content = BuiltContentFolder(),
                              .utc_clock = [this] { return now_; }})) {}

backend::Operator TestService::Operator() const {
    return backend::Operator(ServiceFolder(), [this] { return now_; });
}

std::string TestService::Stored(PlayerTable table, const std::string& column) const {
    backend::Operator service = Operator();
    // Indexing a missing column yields JSON null, hence "null". A text column keeps its quotes in
    // the result.
    return nlohmann::json::parse(service.ReadRow(service.LastPlayer(), NameOf(table)))[column].dump();
}

void TestService::SetStored(PlayerTable table, const std::string& column, const std::string& json) const {
    backend::Operator service = Operator();
    service.SetColumn(service.LastPlayer(), NameOf(table), column, json);
}

std::string TestService::StoredNickname() const {
    backend::Operator service = Operator();
    return service.Nickname(service.LastPlayer());
}

platform::ServiceClient::Clock TestService::Milliseconds() const {
    // Whole milliseconds only: the division drops the remainder.
    return [this] { return std::chrono::milliseconds(now_ / kTicksPerMillisecond); };
}

}  // namespace ember
