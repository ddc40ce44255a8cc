/*
 * Runs the game's services with no pages, advancing the service's clock and the engine together by
 * one fixed step per frame. A launch builds a fresh client, platform and engine, then adds the
 * services to one object and runs each setup routine to its end before the next service is added.
 * The transport wrapper belongs to the device and not to the launch, so injected faults and the
 * list of requests carry over a restart. Signing in needs a launch, and loading needs a signed-in
 * player.
 */
#include "tests/game/support/test_device.h"

#include "base/files.h"
#include "engine/engine.h"
#include "game/core/localization_assistant.h"
#include "game/core/true_time.h"
#include "game/items/ability_assistant.h"
#include "game/items/quest_assistant.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/server/profile_assistant.h"
#include "game/ui/message/message_queue.h"
#include "platform/platform.h"
#include "platform/service/service_client.h"

namespace ember {
namespace {

constexpr double kFrameSeconds = 0.1;
// A routine may meet several unanswered calls in a row (a guest's login is tried three times, and the sign-up
// goes first), each given up on at the gateway's bound.
constexpr double kLongestRoutineSeconds = 4 * BackEndAssistant::kAnswerLimit.count() + 20;

}  // namespace

// Records the requests.
class TestDevice::Line final : public FaultTransport {
public:
    // The base class reads the device's own simulated clock, so time limits pass only as the test
    // moves that clock.
    explicit Line(TestDevice& owner) : FaultTransport(owner.service(), owner.Milliseconds()), owner_(owner) {}

    std::future<protocol::Reply> Send(protocol::Request request, std::chrono::milliseconds limit) override {
        owner_.requests.push_back(request);
        return FaultTransport::Send(request, limit);
    }

private:
    TestDevice& owner_;
};

// What dies with a kill. The members are built in the order client, platform, engine and destroyed
// in reverse, because the platform is given a reference to the client.
struct TestDevice::Run {
    explicit Run(TestDevice& owner)
        : client(*owner.line_, owner.Milliseconds()),
          platform({owner.data_folder(), BuiltContentFolder(), "", DeviceOf(owner), nullptr}, client) {}
    // This body runs before the members are destroyed, so the current user is unset while the
    // engine still stands.
    ~Run() { CurrentUser::SetMain(nullptr); }

    static platform::Device DeviceOf(TestDevice& owner) {
        platform::Device device;
        // The device is captured by reference: a later change to the clock or to `reachable` is
        // seen by the running game without a new launch.
        device.utc_now = [&owner] { return owner.now(); };
        device.utc_offset = [] { return Ticks{0}; };
        device.reachable = [&owner] { return owner.reachable; };
        return device;
    }

    platform::ServiceClient client;
    platform::Platform platform;
    Engine engine{{}};
};

TestDevice::TestDevice() {
    charts.UseBuiltContent();
    // Made once, in the body, because it needs the finished base class for its service and clock.
    line_ = std::make_unique<Line>(*this);
}

// Defined here because Run and Line are incomplete in the header. The run goes before the line,
// which its client refers to.
TestDevice::~TestDevice() = default;

void TestDevice::Launch() {
    // Without this reset the new run would be built while the old one was alive, and the old
    // destructor would then unset the current user after the new run had started.
    run_.reset();
    run_ = std::make_unique<Run>(*this);
    Object& app = run_->engine.scene().root().AddChild("app");
    app.Add<AbilityAssistant>();
    Await(app.Add<LocalizationAssistant>().SetupAsync());
    app.Add<MessageQueue>();
    app.Add<Online>();
    app.Add<QuestAssistant>();
    Await(app.Add<ProfileAssistant>().SetupAsync());
    Await(app.Add<BackEndAssistant>().SetupAsync());
    Await(app.Add<TrueTime>().SetupAsync());
}

bool TestDevice::SignIn(LoginType type) {
    return Await(BackEndAssistant::main().Login(type));
}

void TestDevice::Load() {
    Online::main().SetupADS();
    Online::main().SetupIAP();
    Await(ProfileAssistant::main().LoadMyData());
    Await(AbilityAssistant::main().SetupAsync());
}

void TestDevice::Play() {
    Launch();
    if (!SignIn()) throw std::runtime_error("the guest could not sign in");
    Load();
    Wait(1);
}

void TestDevice::Wait(double seconds) {
    // The condition stays false, so the full time passes.
    WaitUntil([] { return false; }, seconds);
}

bool TestDevice::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame, so one that already holds costs no time. Ten
    // steps of 0.1 add up to slightly less than 1 in a double, so waiting for 1 second runs eleven
    // frames.
    for (double waited = 0; waited < seconds && !condition(); waited += kFrameSeconds) {
        // The clock moves first, so the frame already sees its new time.
        PassTime(SecondsToTicks(kFrameSeconds));
        run_->engine.Step(kFrameSeconds);
    }
    return condition();
}

void TestDevice::Await(Routine routine) {
    const RoutineHandle handle = run_->engine.scene().Start(std::move(routine));
    if (WaitUntil([&] { return !handle.running(); }, kLongestRoutineSeconds)) return;
    // A routine made by the Task overload writes to a local of that caller. It has to be stopped
    // before the exception unwinds the caller and that local is gone.
    handle.Stop();
    throw std::runtime_error("a routine did not end");
}

void TestDevice::Fail(Fault fault, std::string operation, int skip, int count) {
    line_->Inject(fault, skip, count, std::move(operation));
}

std::vector<Message> TestDevice::Messages() const {
    std::vector<Message> messages;
    for (const auto& entry : MessageQueue::main().waiting()) messages.push_back(entry.message);
    return messages;
}

// The list is read anew in each round, so a message that is queued by a cancellation is cancelled
// too.
void TestDevice::CloseMessages() {
    while (!Messages().empty()) MessageQueue::main().Answer(MessageResult::CANCEL);
}

}  // namespace ember
