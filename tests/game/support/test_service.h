#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "backend/operator.h"
#include "base/ticks.h"
#include "platform/service/transport.h"
#include "rules/player_table.h"
#include "tests/support/temporary_folder.h"
#include "tools/playtest/fault_transport.h"

namespace ember {

// The real embedded service in a temporary folder, on a simulated clock. TestDevice, AppTest and PlayerTest
// run ever more of the game against it.
class TestService {
public:
    using Fault = FaultTransport::Fault;

    TestService();

    platform::Transport& service() const { return *transport_; }
    backend::Operator Operator() const;
    // The last player's column as the service holds it, as JSON; "null" when it is missing.
    std::string Stored(PlayerTable table, const std::string& column) const;
    void SetStored(PlayerTable table, const std::string& column, const std::string& json) const;
    // The last player's nickname as the service holds it.
    std::string StoredNickname() const;

    Ticks now() const { return now_; }
    // The clock as a client reads it.
    platform::ServiceClient::Clock Milliseconds() const;
    // Moves the clock on without a frame, as between two runs.
    void PassTime(Ticks duration) { now_ += duration; }

protected:
    std::filesystem::path DeviceFolder(const std::string& device) const { return folder_.path() / device; }

private:
    std::filesystem::path ServiceFolder() const { return folder_.path() / "service"; }

    TemporaryFolder folder_;
    Ticks now_ = ToTicks({.year = 2030, .hour = 9});
    std::unique_ptr<platform::Transport> transport_;
};

}  // namespace ember
