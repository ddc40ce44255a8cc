#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/game/support/test_player.h"

namespace ember {

// Each way in which a request can fail and the game must go on.
inline constexpr FaultTransport::Fault kEveryFault[] = {
    FaultTransport::Fault::drop_request, FaultTransport::Fault::drop_answer, FaultTransport::Fault::delay,
    FaultTransport::Fault::error,        FaultTransport::Fault::refuse,      FaultTransport::Fault::offline};

// A flow in which the player pays for something: how to ready the player, how to go through the flow once,
// and what the service holds of the price and of what was bought.
class FaultSweep;

struct PayingFlow {
    std::string name;
    // Puts the player in the same state each time, for one pass. The sweep saves the tables that queue their
    // columns; `prepare` saves any other row that it changes.
    std::function<void(FaultSweep&)> prepare;
    // Goes through the flow once, as the player would; the sweep then lets a few seconds pass.
    std::function<void(FaultSweep&)> pay;
    // The stored figures that the flow changes, price and goods alike: {gold, hero level}, say.
    std::function<std::vector<double>(const TestService&)> stored;
    // The flow pays on the device without waiting for the service, so one spoilt request only delays it: the
    // gateway resends the write until the service holds the whole pass. A pass that a fault left unstored
    // would be lost at the next start, though the player saw it paid.
    bool always_stored = false;
    // Whether the flow pays time away as well. The sweep then tells whether the stored time away was paid
    // with the rest, net of what starting the game again credits to the same column.
    bool time_away = false;
    // How long a pass may take when one of its requests is lost, where the flow waits for an answer longer
    // than the sweep's few seconds and then tries again: the pass is judged once that is over.
    double pass_seconds = 0;
};

// Fails each request of a flow in turn, in each way a request can fail, and then kills the game after each
// request in turn and starts it again. Whatever happens, once the game has credited what the service still
// owed it, the service ends with both the price and the goods of one pass or with neither, and never with a
// price paid twice; a flow that is always stored ends with the whole pass after each spoilt request. The
// flow's own tests say what a pass pays; this says only that it is stored whole.
class FaultSweep : public PlayerTest {
public:
    // For the flows, which tap, wait and reach the service as a test does.
    using AppTest::Wait;
    using AppTest::WaitUntil;
    using PlayerTest::Opened;
    using PlayerTest::Tap;
    using TestService::Operator;
    using TestService::SetStored;

protected:
    void Sweep(const PayingFlow& flow);

private:
    // Prepares the player, saves it all and gives the stored figures before the pass.
    std::vector<double> Ready(const PayingFlow& flow);
    // The flow's stored figures, with its time away if it pays any.
    std::vector<double> Stored(const PayingFlow& flow) const;
    // Starts the game again, and counts what it credits as time away: the time since the stored save.
    void RestartCrediting();
    // Lets the gateway resend until the service has confirmed everything.
    void Settle();
    // Waits until the game has credited what the service handed out to a pass that was killed before it
    // saved the goods.
    void SettleOwedGoods();

    Ticks StoredTimeAway() const;

    // The stored time away once the pass was readied, and what the game's starts have credited since.
    Ticks away_when_ready_ = 0;
    Ticks credited_ = 0;
};

}  // namespace ember
