#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "apps/server/http/http_server.h"
#include "backend/operator.h"
#include "platform/service/chat_client.h"
#include "tests/support/temporary_folder.h"
#include "tools/playtest/fault_transport.h"

namespace ember {

using Fault = FaultTransport::Fault;
using platform::Row;
using platform::ServerResponse;
namespace calls = platform::calls;

// One game's end of the service, on a clock that only Step moves.
struct TestPlayer {
    explicit TestPlayer(platform::Transport& transport);

    ServerResponse Ask(platform::Call call) { return client.Blocking(std::move(call)); }
    int Status(platform::Call call) { return Ask(std::move(call)).status(); }
    void Step(std::chrono::seconds time);
    // Polls as a frame does, without moving the clock, until `done` holds or a few real seconds have gone.
    bool Settle(const std::function<bool()>& done);
    // The chat's calls, waited for as the game does not.
    bool Join(std::string_view channel);
    std::vector<std::string> BlockList();
    bool Unblock(std::string_view nickname);

    // Inserts the row if need be.
    platform::RowUpdate Change(const std::string& table, platform::TableParam param);
    Row Stored(const std::string& table) { return Ask(calls::GetMyData(table)).Rows().at(0); }

    std::chrono::milliseconds now{};
    FaultTransport faults;
    platform::ServiceClient client;
    platform::ChatClient chat{client};
    std::vector<std::string> callback_errors;
};

enum class Route { embedded, http };

// A service with a little content, reached through the transport that the parameter names.
class ServiceTest : public testing::TestWithParam<Route> {
protected:
    ServiceTest();
    ~ServiceTest() override;

    // A started game that has not signed in.
    TestPlayer& Device();
    // A game signed in as a guest whose id and nickname are `name`.
    TestPlayer& Guest(const std::string& name);

    std::atomic<Ticks> now_ = ToTicks({.year = 2030});
    TemporaryFolder folder_;
    std::optional<backend::Operator> desk_;

private:
    std::optional<backend::Service> service_;
    std::optional<backend::HttpServer> server_;
    std::thread server_thread_;
    std::unique_ptr<platform::Transport> transport_;
    std::deque<TestPlayer> players_;
};

}  // namespace ember
