/*
 * Runs the game in the test's own process and moves it on frame by frame. `Launch` puts a
 * recording line, which can also spoil requests, in front of the service, while `LaunchOver`
 * builds the app on any transport. `Wait` and `WaitUntil` both advance through `Step`.
 */
#include "tests/game/support/test_app.h"

#include "base/files.h"
#include "game/core/project.h"
#include "game/shop/videos/thumbnails.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

// Keeps each request as it goes out.
class RecordingLine final : public FaultTransport {
public:
    RecordingLine(platform::Transport& inner, platform::ServiceClient::Clock clock,
                  std::vector<protocol::Request>& requests)
        : FaultTransport(inner, std::move(clock)), requests_(requests) {}

    std::future<protocol::Reply> Send(protocol::Request request, std::chrono::milliseconds limit) override {
        // Copied before the request is moved on, and before any fault applies, so a request that
        // is then lost is listed too.
        requests_.push_back(request);
        return FaultTransport::Send(std::move(request), limit);
    }

private:
    std::vector<protocol::Request>& requests_;
};

}  // namespace

AppTest::AppTest() : content_folder(BuiltContentFolder()) {
    Launch();
}

void AppTest::Launch() {
    // The running app uses the old line, so it has to go before `line_` is replaced.
    Kill();
    line_ = std::make_unique<RecordingLine>(service(), Milliseconds(), requests);
    LaunchOver(*line_);
    EXPECT_TRUE(WaitUntil([] { return Project::main().is_loaded; }));
    Project::main().state_machine.Register(Project::SceneState::Login, std::make_unique<State>());
    UIAssistant::main().CloseAll();
}

void AppTest::LaunchOver(platform::Transport& transport) {
    Kill();
    const platform::Device device{[this] { return now(); }, [] { return Ticks{0}; }, [] { return true; }};
    const platform::PlatformSetup setup{data_folder(), content_folder, "", device,
                                        [](auto) { return platform::Answered(true); }};
    app_ = std::make_unique<GameApp>(GameApp::Setup{.platform = setup, .clock = Milliseconds()}, transport);
    // As the game's window has them.
    DrawThumbnails();
}

void AppTest::Step(double real_seconds) {
    // The clock moves first, so the frame already sees the new time.
    PassTime(SecondsToTicks(real_seconds));
    app_->engine().Step(real_seconds);
}

void AppTest::Wait(double seconds) {
    // Runs whole frames: a wait of 0.02 seconds takes two, about 0.033.
    for (double waited = 0; waited < seconds; waited += kFrame) Step();
}

bool AppTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tried before the first frame and once more after the last, so it should
    // change nothing itself.
    for (double waited = 0; waited < seconds && !condition(); waited += kFrame) Step();
    return condition();
}

}  // namespace ember
