#pragma once

#include <functional>
#include <string>

#include "base/signal.h"
#include "game/core/assistant.h"
#include "platform/service/calls.h"

namespace ember {

// Receives mail. It is a service, so a receive ends whatever becomes of the mailbox's page. While one is in
// progress, further ones are ignored.
class MailAssistant final : public IAssistant<MailAssistant> {
public:
    // After this long the player is told of a failure and may try again. An operator's mail whose answer
    // comes later is still credited.
    static constexpr double kPatienceSeconds = 25;

    void ReceiveOneAdminMail(const std::string& indate);
    void ReceiveAllAdminMail();
    void ReciveOnePurchaseMail(int shop_id, int index);
    void ReceiveAllPurchaseMail();
    bool progress() const { return receiving_.running(); }

    // Credits, without a pop-up, what the service handed out to an earlier run that did not save it.
    void SettleEarlierGrants() { Start(SettleOpenGrants(false)); }

    // One of the two lists has changed.
    Signal<> changed;

private:
    void Receive(Routine work);
    Routine Supervise(Routine work);
    // `forget` drops the mails that the service is known not to hold any more.
    Routine AskForAdminMail(platform::Call call, std::function<void()> forget);
    Routine FinishAdminMail(platform::Call call, std::function<void()> forget);
    Routine SettleOpenGrants(bool show);
    Task<bool> ReadPurchaseMails();
    Routine TakePurchaseMail(int shop_id, int index);
    Routine TakeAllPurchaseMail();
    void AnnounceChange();

    RoutineHandle receiving_;
};

}  // namespace ember
