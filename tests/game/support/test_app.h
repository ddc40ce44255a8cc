#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "apps/common/game_app.h"
#include "tests/game/support/test_service.h"

namespace ember {

// The real game on an embedded service and a simulated clock, with its services set up. It goes no
// further: no page is open, and nobody signs in.
class AppTest : public testing::Test, protected TestService {
protected:
    static constexpr double kFrame = 1.0 / 60;

    AppTest();

    void Step(double real_seconds = kFrame);
    void Wait(double seconds);
    // False when it still does not hold after that long.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 60);

    // Whatever ran before is killed, saving nothing.
    void Launch();
    // The way to the service, where requests can be spoilt.
    FaultTransport& line() { return *line_; }

    // Like Launch, but over the test's own transport, and free to go through its whole start-up.
    void LaunchOver(platform::Transport& transport);
    void Kill() { app_.reset(); }
    std::filesystem::path data_folder() const { return DeviceFolder("phone"); }

    // What the next Launch reads its templates, art and phrases from.
    std::filesystem::path content_folder;
    // Every request that went out over `line` since the test began.
    std::vector<protocol::Request> requests;

private:
    std::unique_ptr<FaultTransport> line_;
    std::unique_ptr<GameApp> app_;
};

}  // namespace ember
