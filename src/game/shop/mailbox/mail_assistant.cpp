#include "game/shop/mailbox/mail_assistant.h"

#include <algorithm>

#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/items/admin_mail_item.h"
#include "game/items/economy/display_reward_page.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/item_readers.h"
#include "game/shop/mailbox/granted_goods.h"
#include "game/shop/mailbox/purchase_mail.h"
#include "game/ui/message/messages.h"

namespace ember {
namespace {

namespace calls = platform::calls;

const ComponentClass<MailAssistant> kClass;

constexpr double kSettleRetrySeconds = 15;

void ShowFailure() {
    ShowMessage(MailReceiveFailedMessage());
}

bool HasShopRow(int shop_id) {
    return ChartAssistant::main().shop.Contains(shop_id);
}

}  // namespace

void MailAssistant::ReceiveOneAdminMail(const std::string& indate) {
    const AdminMailItem* mail = CurrentUser::main().session.admin_mails.Find(indate);
    if (!mail || progress()) return;
    const auto forget = [indate] { CurrentUser::main().session.admin_mails.Erase(indate); };
    if (mail->expiration_date >= TrueTime::Now()) {
        return Receive(
            AskForAdminMail(calls::ReceivePost(indate), {.when_taken = forget, .when_gone = forget}));
    }
    forget();
    AnnounceChange();
}

void MailAssistant::ReceiveAllAdminMail() {
    // Each mail that the service gives is erased as it is credited, so one that arrived meanwhile stays
    // listed; the service has dropped those that expired. Only an answer that nothing is left empties the
    // list.
    const auto forget_expired = [] {
        std::vector<std::string> expired;
        for (const AdminMailItem& mail : CurrentUser::main().session.admin_mails) {
            if (mail.expiration_date < TrueTime::Now()) expired.push_back(mail.indate);
        }
        for (const std::string& indate : expired) CurrentUser::main().session.admin_mails.Erase(indate);
    };
    Receive(AskForAdminMail(calls::ReceiveAllPosts(), {.when_taken = forget_expired, .when_gone = [] {
                                                           CurrentUser::main().session.admin_mails.Clear();
                                                       }}));
}

void MailAssistant::ReciveOnePurchaseMail(int shop_id, int index) {
    Receive(TakePurchaseMail(shop_id, index));
}

void MailAssistant::ReceiveAllPurchaseMail() {
    Receive(TakeAllPurchaseMail());
}

void MailAssistant::Receive(Routine work) {
    if (!progress()) receiving_ = Start(Supervise(std::move(work)));
}

Routine MailAssistant::Supervise(Routine work) {
    const RoutineHandle working = Start(std::move(work));
    co_await UntilOrTimeout([working] { return !working.running(); }, kPatienceSeconds);
    if (!working.running()) co_return;
    working.Stop();
    ShowFailure();
}

// The service gives the goods away as it answers, so the answer has a routine that nothing stops.
Routine MailAssistant::AskForAdminMail(platform::Call call, Forget forget) {
    co_await Start(FinishAdminMail(std::move(call), std::move(forget)));
}

Routine MailAssistant::FinishAdminMail(platform::Call call, Forget forget) {
    const ServerResponse response = co_await BackEndAssistant::main().RequestQuietly(std::move(call));
    if (response.IsSuccess() && forget.when_taken) forget.when_taken();
    if (response.kind() == protocol::ErrorKind::not_found && forget.when_gone) forget.when_gone();
    if (response.IsSuccess()) {
        DisplayRewardPage::Show(CreditGrants(platform::ReadGrants(response)));
    } else {
        // A player who is no longer waiting has been told already.
        if (progress()) ShowFailure();
        // It may be only the answer that was lost.
        Start(SettleOpenGrants(true));
    }
    AnnounceChange();
}

Routine MailAssistant::SettleOpenGrants(bool show) {
    while (true) {
        const ServerResponse response =
            co_await BackEndAssistant::main().RequestQuietly(calls::GetOpenGrants());
        if (response.IsSuccess()) {
            const Rewards lines = CreditGrants(platform::ReadGrants(response));
            if (lines.empty()) co_return;
            if (show) DisplayRewardPage::Show(lines);
            co_return AnnounceChange();
        }
        co_await Seconds(kSettleRetrySeconds);
    }
}

// Another device may have received some. The gateway saves what is waiting before it reads.
Task<bool> MailAssistant::ReadPurchaseMails() {
    const StoredRow row = co_await BackEndAssistant::main().GetMyData(PlayerTable::user_mail);
    ReadMail(CurrentUser::main(), row);
    co_return row.Has("shop");
}

Routine MailAssistant::TakePurchaseMail(int shop_id, int index) {
    const bool valid = co_await ReadPurchaseMails();
    std::vector<int> mails = CurrentUser::main().shop_mails();
    if (valid && index >= 0 && index < std::ssize(mails) && mails[index] == shop_id && HasShopRow(shop_id)) {
        DisplayRewardPage::Show(CreditPurchases({shop_id}, [&mails, index] {
            mails.erase(mails.begin() + index);
            CurrentUser::main().set_shop_mails(mails);
        }));
    } else {
        ShowFailure();
    }
    AnnounceChange();
}

Routine MailAssistant::TakeAllPurchaseMail() {
    const bool valid = co_await ReadPurchaseMails();
    // An entry without a row is kept for a table that knows it.
    std::vector<int> mails = CurrentUser::main().shop_mails();
    std::vector<int> taken;
    std::ranges::copy_if(mails, std::back_inserter(taken), HasShopRow);

    const bool failed = !valid || std::ssize(taken) < std::ssize(mails);
    if (!failed || !taken.empty()) {
        DisplayRewardPage::Show(CreditPurchases(taken, [&mails] {
            std::erase_if(mails, HasShopRow);
            CurrentUser::main().set_shop_mails(mails);
        }));
    }
    if (failed) ShowFailure();
    AnnounceChange();
}

void MailAssistant::AnnounceChange() {
    changed.Raise();
}

}  // namespace ember
