/*
 * Starts the game on a test device, lets ChartAssistant fetch its tables from the real service,
 * and makes requests fail at chosen points. Launch signs in and empties the tables, SetupAsync has
 * to fill them again, and the device's request log tells how much was downloaded. A failing start
 * stays suspended behind a dialog until it is answered, so those tests hold its RoutineHandle and
 * check whether it is still running.
 */
#include "game/data/chart_assistant.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "game/core/localization_assistant.h"
#include "game/data/chart_catalogue.h"
#include "game/server/back_end_assistant.h"
#include "game/ui/message/message_queue.h"
#include "tests/game/support/test_device.h"

namespace ember {
namespace {

// Start-up against the real service.
class ChartStartUp : public testing::Test {
protected:
    // The tables are emptied last, so whatever they hold later came through SetupAsync, and the
    // requests of the sign-in are dropped so that only those of the set-up are counted. English is
    // learnt because the tests compare message texts.
    void Launch() {
        device.Launch();
        LocalizationAssistant::main().LearnLanguage(SystemLanguage::English);
        ASSERT_TRUE(device.SignIn());
        charts = {};
        device.requests.clear();
    }

    // The pointer chart is fetched at every start, and the index whenever the record did not come from it.
    int ChartFetches() const {
        const std::string operation = platform::calls::GetChartContents("").operation;
        return static_cast<int>(
            std::ranges::count(device.requests, operation, &protocol::Request::operation));
    }

    TestDevice device;
    Charts& charts = ChartAssistant::main();
    // A copy taken while the fixture is built, before Launch empties the tables. It must stay
    // below `charts`, which it is initialised from.
    const Charts shipped = charts;
};

TEST_F(ChartStartUp, DownloadsTheShippedTablesOnce) {
    Launch();
    std::vector<std::string> lines;
    const Subscription title = ChartAssistant::main().on_progress.Subscribe(
        [&](const ChartProgress& progress) { lines.push_back(progress.Text()); });
    device.Await(ChartAssistant::main().SetupAsync());
    // The pointer and the index are two fetches, followed by one for each of the 96 tables.
    EXPECT_EQ(ChartFetches(), 2 + 96);
    EXPECT_EQ(lines.at(2), "Downloading game data...(3/96)");
    EXPECT_EQ(lines.back(), "Loading game data...(96/96)");

    // The tables in memory are emptied again, but the device keeps what it stored, so the second
    // start must restore all of them from there.
    Launch();
    device.Await(ChartAssistant::main().SetupAsync());
    EXPECT_EQ(ChartFetches(), 1) << "the pointer alone";
    for (const ChartEntry& chart : ChartCatalogue()) {
        EXPECT_TRUE(chart.encode(charts) == chart.encode(shipped)) << chart.name;
    }
}

TEST_F(ChartStartUp, AFailureHoldsTheStartUntilThePlayerRetries) {
    Launch();
    device.Fail(TestDevice::Fault::offline, platform::calls::GetChartContents("").operation, 3);
    const RoutineHandle start = Scene::main().Start(ChartAssistant::main().SetupAsync());
    ASSERT_TRUE(device.WaitUntil([&] { return !device.Messages().empty(); }));
    // Five more seconds must bring neither a second message nor a retry that the player did not
    // ask for.
    device.Wait(5);
    ASSERT_EQ(device.Messages().size(), 1u);
    EXPECT_THAT(device.Messages().front().text, testing::ContainsRegex(R"(The game data "\w+")"));
    EXPECT_TRUE(charts.goods.empty());

    // The connection is restored before the answer, since OK sets off the retry, which would
    // otherwise fail again.
    device.Heal();
    MessageQueue::main().Answer(MessageResult::OK);
    EXPECT_TRUE(device.WaitUntil([&] { return !start.running(); }));
    EXPECT_FALSE(charts.goods.empty());
}

// The gateway has a page of its own for these, and the player must not find a second dialog beside it.
TEST_F(ChartStartUp, AClosedServerOrADeadTokenShowsOnlyTheGatewaysPage) {
    using Fault = TestDevice::Fault;
    // What the queue holds once the start has settled: no dialog, the retry message about the game
    // data, or the message that the login failed.
    enum class Shown { nothing, ours, quit };
    const std::string tables = platform::calls::GetChartContents("").operation;
    // A token refused twice and then accepted goes unnoticed and the tables load. If it is refused
    // every time although the renewal works, the player gets the ordinary retry message.
    const struct {
        const char* what;
        Fault fault;
        std::string operation;
        int count;
        Shown shown;
        bool loads;
    } cases[] = {
        {"closed", Fault::maintenance, tables, FaultTransport::kAll, Shown::nothing, false},
        {"renewed", Fault::expired_token, tables, 2, Shown::nothing, true},
        {"not renewed", Fault::expired_token, "", FaultTransport::kAll, Shown::quit, false},
        {"renewed in vain", Fault::expired_token, tables, FaultTransport::kAll, Shown::ours, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Launch();
        device.Fail(test.fault, test.operation, 0, test.count);
        const RoutineHandle start = Scene::main().Start(ChartAssistant::main().SetupAsync());
        device.Wait(60);
        const std::vector<Message> shown = device.Messages();
        switch (test.shown) {
            case Shown::nothing:
                EXPECT_THAT(shown, testing::IsEmpty());
                break;
            case Shown::ours:
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_THAT(shown.front().text, testing::StartsWith("The game data"));
                break;
            case Shown::quit:
                EXPECT_THAT(shown, testing::ElementsAre(LoginFailedQuitMessage()));
                break;
        }
        EXPECT_EQ(start.running(), !test.loads);
        EXPECT_EQ(charts.goods.empty(), !test.loads);
        // Behind a page that only lets the player quit, the back end is stopped for good. After a
        // retry message it must stay usable, or the retry could not succeed.
        const bool page_that_only_quits = test.fault == Fault::maintenance || test.shown == Shown::quit;
        EXPECT_EQ(BackEndAssistant::main().stopped(), page_that_only_quits);
        // Nothing more is fetched behind a page.
        const int fetches = ChartFetches();
        device.Wait(30);
        EXPECT_EQ(ChartFetches(), fetches);
        // The held start is stopped before the faults are healed and the dialogs closed; otherwise
        // it could go on and fetch into the next case.
        start.Stop();
        device.Heal();
        device.CloseMessages();
    }
}

}  // namespace
}  // namespace ember
