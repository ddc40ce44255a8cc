#include "platform/service/service_client.h"

#include "platform/service/outbox.h"
#include "platform/service/transport.h"

namespace ember::platform {

ServiceClient::ServiceClient(Transport& transport, Clock clock)
    : transport_(transport),
      session_(std::make_unique<ClientSession>()),
      outbox_(std::make_unique<Outbox>(transport, *session_, clock)),
      clock_(std::move(clock)) {}

ServiceClient::~ServiceClient() = default;

void ServiceClient::Initialize(ClientSettings settings, Callback callback) {
    Call start = calls::Start(settings.client_app_id, settings.signature_key);
    session_->settings = std::move(settings);
    Async(std::move(start), [this, callback = std::move(callback)](const ServerResponse& response) {
        initialized_ = response.IsSuccess();
        if (callback) callback(response);
    });
}

bool ServiceClient::IsInitialized() const {
    return initialized_;
}

const std::string& ServiceClient::owner_inDate() const {
    return session_->owner_inDate();
}

std::chrono::milliseconds ServiceClient::Now() const {
    return clock_();
}

std::chrono::seconds ServiceClient::LongestHold() const {
    return transport_.LongestHold();
}

ServerResponse ServiceClient::Blocking(Call call) {
    outbox_->Add(std::move(call), Form::blocking);
    return outbox_->AwaitBlocking();
}

void ServiceClient::Enqueue(Call call, Callback callback) {
    outbox_->Add(std::move(call), Form::queued, std::move(callback));
}

void ServiceClient::Async(Call call, Callback callback) {
    outbox_->Add(std::move(call), Form::asynchronous, std::move(callback));
}

void ServiceClient::StartQueue(ExceptionHandler handler) {
    exception_handler_ = std::move(handler);
    started_ = true;
}

bool ServiceClient::IsQueueStarted() const {
    return started_;
}

void ServiceClient::PollQueue() {
    if (!outbox_->paused()) Deliver(Form::queued);
}

void ServiceClient::PollAsync() {
    Deliver(Form::asynchronous);
}

void ServiceClient::PauseQueue() {
    outbox_->Flush();
    outbox_->SetPaused(true);
}

void ServiceClient::ResumeQueue() {
    outbox_->SetPaused(false);
}

void ServiceClient::StopQueue() {
    outbox_->Flush();
    started_ = false;
}

void ServiceClient::Deliver(Form form) {
    if (!started_) return;
    outbox_->Advance();
    for (const auto& [callback, response] : outbox_->TakeAnswers(form)) {
        try {
            if (callback) callback(response);
        } catch (const std::exception& exception) {
            if (exception_handler_) exception_handler_(exception);
        }
    }
}

}  // namespace ember::platform
