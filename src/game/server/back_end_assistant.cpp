/*
 * Carries calls to the service client and turns their failures into retries, messages or the end
 * of play. OnUpdate drives it: polling the client delivers answers to the futures that Request
 * handed out, and a tracked call still unanswered at its deadline gets a time-out as its answer.
 * RequestQuietly and RequestUntilAnswered build on Request, and failures raised on the error
 * signal reach HandleError. The error_handler_ subscription doubles as a state: once StopPlay
 * drops it, errors are no longer handled and BeforeRetry holds its callers back.
 */
#include "game/server/back_end_assistant.h"

#include "base/log.h"
#include "engine/scene/template_registry.h"
#include "game/core/config.h"
#include "game/core/localization_assistant.h"
#include "game/core/project.h"
#include "game/core/session.h"
#include "game/server/failure.h"
#include "game/server/profile_assistant.h"
#include "game/ui/message/messages.h"
#include "platform/platform.h"
#include "platform/service/service_client.h"

namespace ember {
namespace {

const ComponentClass<BackEndAssistant> kClass;

constexpr double kRetrySeconds = 0.5;
constexpr int kSilentFailures = 3;
// A player who has watched a loading screen for this long is asked at the next failure.
constexpr std::chrono::seconds kSilentWait{30};

platform::ServiceClient& Client() {
    return platform::Current().service;
}

}  // namespace

Routine BackEndAssistant::SetupAsync() {
    // The state of the queue guards the one-time part. A later call, made after Initialize has
    // failed, must not start the loops or subscribe a second time; it goes straight to another
    // try.
    if (!Client().IsQueueStarted()) {
        Start(CheckInternetReachability());
        Start(RetryFailedWrites());
        error_handler_ = error.Subscribe([this](const ServerResponse& response) { HandleError(response); });
        Client().StartQueue(
            [](const std::exception& problem) { LogError("service callback: {}", problem.what()); });
    }
    co_await Initialize();
}

Routine BackEndAssistant::Initialize() {
    if (initialized) co_return;

    const Future<ServerResponse> started;
    Client().Initialize({.client_app_id = Config::ClientAppId(),
                         .signature_key = Config::SignatureKey(),
                         .app_version = Project::version},
                        [started](const ServerResponse& response) { started.Set(response); });
    const ServerResponse response = co_await started;
    initialized = response.IsSuccess();
    if (initialized) co_return;

    // A server that turns this client away would do so again. After any other failure the player may retry.
    if (FailureOf(response) == Failure::other) co_await ShowMessage(LoginFailedQuitMessage());
    // Thrown after the message has been answered as well, so setup does not go on with a client
    // that is not initialized.
    throw std::runtime_error(response.error_code() + ": " + response.message());
}

void BackEndAssistant::OnUpdate() {
    platform::Current().pictures.Poll();
    platform::Current().links.Poll();
    if (!Client().IsQueueStarted()) return;
    Client().PollQueue();
    Client().PollAsync();
    // Comes after both polls, so an answer delivered in this update beats its deadline.
    TimeOutRequests();
}

Future<ServerResponse> BackEndAssistant::Request(platform::Call call) {
    using Kind = platform::Call::Kind;
    const Future<ServerResponse> answer;
    if (call.kind != Kind::grant && call.kind != Kind::open_grants) {
        // A call sent at 20 s is given up in the first update at or after 120 s.
        outstanding_.push_back({Client().Now() + kAnswerLimit, answer});
    }

    auto deliver = [answer](const ServerResponse& response) { answer.Set(response); };
    if (call.kind == Kind::write) {
        Client().Async(std::move(call), deliver);
    } else {
        Client().Enqueue(std::move(call), deliver);
    }
    return answer;
}

void BackEndAssistant::TimeOutRequests() {
    // An answer's actions may make new requests.
    for (const Outstanding& request : std::exchange(outstanding_, {})) {
        if (request.answer.ready()) continue;
        if (Client().Now() < request.deadline) {
            // This goes into the new list, beside any request made while the loop runs. Adding to
            // the list being walked could invalidate the iteration.
            outstanding_.push_back(request);
        } else {
            request.answer.Set(ServerResponse(protocol::Reply{protocol::kTimedOut, ""}));
        }
    }
}

Task<ServerResponse> BackEndAssistant::RequestQuietly(platform::Call call) {
    const ServerResponse response = co_await Request(std::move(call));
    // Other failures go back to the caller alone and show no message from here.
    if (!response.IsSuccess() && FailureOf(response) == Failure::expired_token) error.Raise(response);
    co_return response;
}

Task<ServerResponse> BackEndAssistant::RequestUntilAnswered(platform::Call call, LastResort last_resort) {
    Attempts attempts(last_resort);
    while (true) {
        // Sent as a copy, because the next round needs the call again.
        const ServerResponse response = co_await Request(call);
        if (response.IsSuccess()) co_return response;
        co_await BeforeRetry(attempts, response);
    }
}

BackEndAssistant::Attempts::Attempts(LastResort last_resort)
    : last_resort(last_resort), began(Client().Now()) {}

Routine BackEndAssistant::BeforeRetry(Attempts& attempts, ServerResponse failure) {
    const Failure kind = FailureOf(failure);
    // Only these two kinds need a reaction at once. A network failure raised here would show its
    // message on the first try, whereas this way a short outage passes unseen.
    if (kind == Failure::expired_token || kind == Failure::maintenance) error.Raise(failure);
    co_await Seconds(kRetrySeconds);

    // Once a page that only quits is up, there is nothing to come back to.
    co_await Until([this] { return error_handler_.active(); });
    // The fourth failure asks the player, and so does an earlier one that comes 30 s or more after
    // the start. Neither the count nor the start is reset, so each failure after that asks again.
    if (++attempts.failures <= kSilentFailures && Client().Now() - attempts.began < kSilentWait) co_return;

    if (attempts.last_resort == LastResort::offer_retry) {
        co_await OfferRetryOrQuit(Phrase("ui/connect/network_error_msg"));
    } else {
        const std::string text = Phrase("error/01_msg") + "\n" + Phrase("error/02_msg");
        co_await ShowMessage(QuitMessage(Phrase("ui/connect/exit_btn"), text));
    }
}

Routine BackEndAssistant::CheckInternetReachability() {
    while (true) {
        // Waiting for the message keeps this loop from stacking up a new one every second.
        if (!platform::Current().device.reachable()) co_await ShowMessage(NetworkNotWorkMessage());
        co_await Seconds(1);
    }
}

void BackEndAssistant::HandleError(const ServerResponse& response) {
    switch (FailureOf(response)) {
        case Failure::maintenance:
            // False means that play was stopped before, so the table update and the closed signal
            // are not repeated.
            if (!StopPlay()) return;
            ProfileAssistant::main().BackEndTableUpdate();
            closed.Raise();
            break;
        case Failure::expired_token:
            // Several calls can fail on the same expired token; while a renewal is under way, the
            // others start none of their own.
            if (!refreshing_) Start(RecoverToken());
            break;
        case Failure::network:
            ShowMessage(NetworkNotWorkMessage());
            break;
        case Failure::fatal:
            if (StopPlay()) ShowMessage(QuitMessage(response.error_code(), response.message()));
            break;
        case Failure::other:
            LogWarning("The service refused a call: {} {}", response.status(), response.message());
            break;
    }
}

bool BackEndAssistant::StopPlay() {
    if (!error_handler_.active()) return false;
    // From here stopped() is true, and SetupAsync does not subscribe again while the queue is
    // started.
    error_handler_.Reset();
    if (SessionAssistant::Exists()) Session::current().is_playing = false;
    return true;
}

}  // namespace ember
