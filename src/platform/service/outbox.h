#pragma once

#include <list>
#include <optional>

#include "platform/service/client_session.h"
#include "platform/service/transport.h"

namespace ember::platform {

enum class Form { blocking, queued, asynchronous };

// The calls that have not been answered yet. Ordered calls go out one at a time, the others at
// once; an overdue one is sent again, with a longer wait each time, until its time is up.
class Outbox {
public:
    struct Answer {
        ServiceClient::Callback callback;
        ServerResponse response;
    };

    Outbox(Transport& transport, ClientSession& session, ServiceClient::Clock clock)
        : transport_(transport), session_(session), clock_(std::move(clock)) {}

    void Add(Call call, Form form, ServiceClient::Callback callback = {});
    // Sends what may go out and collects what has come back, without waiting.
    void Advance();
    // Waits for the answer to the blocking call that was just added.
    ServerResponse AwaitBlocking();
    // Waits a few seconds at most for the ordered calls to be answered.
    void Flush();
    // Queued calls that have not gone out stay back while paused, and their time does not run.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    std::vector<Answer> TakeAnswers(Form form);

private:
    using Milliseconds = std::chrono::milliseconds;

    struct Entry {
        Call call;
        Form form;
        ServiceClient::Callback callback;
        Milliseconds deadline;
        protocol::Request request{};
        std::future<protocol::Reply> reply{};
        int attempts = 0;
        Milliseconds attempt_ends{};
        std::optional<ServerResponse> response{};
    };

    static bool IsOrdered(const Entry& entry);
    bool IsHeld(const Entry& entry) const;
    Entry* FirstOrdered();
    Milliseconds AttemptLimit(const Entry& entry) const;
    void Step(Entry& entry, bool may_send);
    void Send(Entry& entry);
    void RepeatOrGiveUp(Entry& entry);
    void Receive(Entry& entry);

    Transport& transport_;
    ClientSession& session_;
    ServiceClient::Clock clock_;
    std::list<Entry> entries_;
    bool paused_ = false;
};

}  // namespace ember::platform
