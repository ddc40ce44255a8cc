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
    RoutineHandle SettleEarlierGrants() { return Start(SettleOpenGrants(false)); }

    // One of the two lists has changed.
    Signal<> changed;

private:
    void Receive(Routine work);
    Routine Supervise(Routine work);
    // Drops the mails that the service is known not to hold any more: once it has given them, or once it
    // says that they are gone.
    struct Forget {
        std::function<void()> when_taken;
        std::function<void()> when_gone;
    };
    Routine AskForAdminMail(platform::Call call, Forget forget);
    Routine FinishAdminMail(platform::Call call, Forget forget);
    Routine SettleOpenGrants(bool show);
    Task<bool> ReadPurchaseMails();
    Routine TakePurchaseMail(int shop_id, int index);
    Routine TakeAllPurchaseMail();
    void AnnounceChange();

    RoutineHandle receiving_;
};

}  // namespace ember
