#include "game/data/chart_assistant.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "game/core/localization_assistant.h"
#include "game/data/chart_catalogue.h"
#include "game/ui/message/message_queue.h"
#include "tests/game/support/test_device.h"

namespace ember {
namespace {

// Start-up against the real service.
class ChartStartUp : public testing::Test {
protected:
    void Launch() {
        device.Launch();
        LocalizationAssistant::main().LearnLanguage(SystemLanguage::English);
        ASSERT_TRUE(device.SignIn());
        charts = {};
        device.requests.clear();
    }

    // The pointer chart and the index are fetched at every start.
    int Downloads() const {
        const std::string operation = platform::calls::GetChartContents("").operation;
        return static_cast<int>(
                   std::ranges::count(device.requests, operation, &protocol::Request::operation)) -
               2;
    }

    TestDevice device;
    Charts& charts = ChartAssistant::main();
    const Charts shipped = charts;
};

TEST_F(ChartStartUp, DownloadsTheShippedTablesOnce) {
    Launch();
    std::vector<std::string> lines;
    const Subscription title = ChartAssistant::main().on_progress.Subscribe(
        [&](const ChartProgress& progress) { lines.push_back(progress.Text()); });
    device.Await(ChartAssistant::main().SetupAsync());
    EXPECT_EQ(Downloads(), 96);
    EXPECT_EQ(lines.at(2), "Downloading game data...(3/96)");
    EXPECT_EQ(lines.back(), "Loading game data...(96/96)");

    Launch();
    device.Await(ChartAssistant::main().SetupAsync());
    EXPECT_EQ(Downloads(), 0);
    for (const ChartEntry& chart : ChartCatalogue()) {
        EXPECT_TRUE(chart.encode(charts) == chart.encode(shipped)) << chart.name;
    }
}

TEST_F(ChartStartUp, AFailureHoldsTheStartUntilThePlayerRetries) {
    Launch();
    device.Fail(TestDevice::Fault::offline, platform::calls::GetChartContents("").operation, 3);
    const RoutineHandle start = Scene::main().Start(ChartAssistant::main().SetupAsync());
    ASSERT_TRUE(device.WaitUntil([&] { return !device.Messages().empty(); }));
    device.Wait(5);
    ASSERT_EQ(device.Messages().size(), 1u);
    EXPECT_THAT(device.Messages().front().text, testing::ContainsRegex(R"(The game data "\w+")"));
    EXPECT_TRUE(charts.goods.empty());

    device.Heal();
    MessageQueue::main().Answer(MessageResult::OK);
    EXPECT_TRUE(device.WaitUntil([&] { return !start.running(); }));
    EXPECT_FALSE(charts.goods.empty());
}

}  // namespace
}  // namespace ember
