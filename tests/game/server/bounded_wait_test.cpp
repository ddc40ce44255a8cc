#include <gtest/gtest.h>

#include "game/server/bounded_wait.h"
#include "tests/game/support/test_device.h"

namespace ember {
namespace {

TEST(BoundedWait, SaysHowTheWaitEnded) {
    TestDevice device;
    device.Play();
    const auto outcome = [&](Future<ServerResponse> answer) {
        return device.Await(BoundedWait(std::move(answer), 2)).outcome;
    };
    using Ready = Future<ServerResponse>;
    EXPECT_EQ(outcome(Ready::Ready(ServerResponse(protocol::Reply{200, "{}"}))), WaitOutcome::ok);
    EXPECT_EQ(outcome(Ready::Ready(ServerResponse(404, protocol::ErrorKind::not_found, "no such coupon"))),
              WaitOutcome::failed);
    // The gateway's own time-out, and an answer that never comes.
    EXPECT_EQ(outcome(Ready::Ready(ServerResponse(protocol::Reply{protocol::kTimedOut, ""}))),
              WaitOutcome::timed_out);
    EXPECT_EQ(outcome(Future<ServerResponse>()), WaitOutcome::timed_out);

    // A real request is answered well within the bound.
    const BoundedAnswer answer =
        device.Await(BoundedWait(BackEndAssistant::main().Request(platform::calls::ServerTime())));
    EXPECT_TRUE(answer.ok());
}

}  // namespace
}  // namespace ember
