#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/service/calls.h"
#include "platform/service/server_response.h"

namespace ember::platform {

class ClientSession;
class Outbox;
class Transport;
enum class Form;

struct ClientSettings {
    std::string client_app_id;
    std::string signature_key;
    std::string app_version;
    std::chrono::seconds timeout{100};
};

// The game service's client library: it holds the session and sends calls in three forms.
//
// Every call gets one answer, at the latest after the time-out. Queued and asynchronous calls
// apply in the order made. One whose answer is overdue is repeated under the same number, which
// the service recognises, so nothing applies twice. Everything happens on the main thread.
class ServiceClient {
public:
    using Callback = std::function<void(const ServerResponse&)>;
    using ExceptionHandler = std::function<void(const std::exception&)>;
    // Any clock that never goes back; time-outs are measured on it.
    using Clock = std::function<std::chrono::milliseconds()>;

    ServiceClient(Transport& transport, Clock clock);
    ~ServiceClient();

    // Asynchronous.
    void Initialize(ClientSettings settings, Callback callback);
    bool IsInitialized() const;
    // The signed-in player's key; empty before sign-in.
    const std::string& owner_inDate() const;
    std::chrono::milliseconds Now() const;
    // See Transport::LongestHold.
    std::chrono::seconds LongestHold() const;

    // Holds the caller until the answer. Earlier calls that it must follow are sent first.
    ServerResponse Blocking(Call call);
    // Answers from PollQueue.
    void Enqueue(Call call, Callback callback = {});
    // Answers from PollAsync, and goes out even while the queue is paused.
    void Async(Call call, Callback callback = {});

    // Nothing is delivered before this. The handler gets what callbacks throw.
    void StartQueue(ExceptionHandler handler);
    bool IsQueueStarted() const;
    void PollQueue();
    void PollAsync();
    // Pausing and stopping first send what is outstanding, waiting a few seconds at most.
    void PauseQueue();
    void ResumeQueue();
    void StopQueue();

private:
    void Deliver(Form form);

    Transport& transport_;
    std::unique_ptr<ClientSession> session_;
    std::unique_ptr<Outbox> outbox_;
    Clock clock_;
    ExceptionHandler exception_handler_;
    bool initialized_ = false;
    bool started_ = false;
};

}  // namespace ember::platform
