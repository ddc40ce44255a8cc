/*
 * Shows one of two mail lists and passes "receive all" to MailAssistant. Choosing a tab runs
 * ShowTab, which swaps the lists and then calls Refresh. Refresh rereads everything from
 * CurrentUser, so the signals subscribed in Bind carry no list data and can arrive in any order or
 * number.
 */
#include "game/shop/mailbox/mail_box_page.h"

#include "game/items/admin_mail_item.h"
#include "game/server/current_user.h"
#include "game/shop/mailbox/mail_assistant.h"
#include "game/shop/purchase/store_assistant.h"

namespace ember {
namespace {

const ComponentClass<MailBoxPage> kClass;

}  // namespace

void MailBoxPage::Show(std::optional<MailCategory> tab) {
    if (const auto page = OpenPage<MailBoxPage>(SafeAreaType::front_safe_area)) {
        page->tabs->Choose(static_cast<int>(tab.value_or(page->catetory())));
    }
}

void MailBoxPage::Bind() {
    // ShowTab is reached only through this signal, so the tab strip alone holds which category is
    // shown.
    disposer += tabs->chosen.Subscribe([this](int index) { ShowTab(MailCategory{index}); });
    disposer += OnClick(btn_all_receive, [this] { OnClickAllReceive(); });
    disposer += CurrentUser::main().changed.Subscribe([this](const PlayerChange& change) {
        if (change.table == PlayerTable::user_mail) Refresh();
    });
    disposer += MailAssistant::main().changed.Subscribe([this] { Refresh(); });
    disposer += StoreAssistant::main().delivered.Subscribe([this](const std::string&) { Refresh(); });
}

void MailBoxPage::OnUpdate() {
    // Read at each update, because MailAssistant raises no signal when a receive starts.
    busy->SetActive(MailAssistant::main().progress());
}

void MailBoxPage::ShowTab(MailCategory tab) {
    const bool admin = tab == MailCategory::admin;
    admin_scroll->SetVisible(admin);
    purchase_scroll->SetVisible(!admin);
    txt_descript->SetVisible(!admin);
    // The list is filled before the jump, so the jump applies to the new items.
    Refresh();
    (admin ? admin_scroll : purchase_scroll)->JumpTo(0);
}

void MailBoxPage::Refresh() {
    const CurrentUser& user = CurrentUser::main();
    std::vector<AdminMailItem> admin_mails;
    for (const AdminMailItem& mail : user.session.admin_mails) admin_mails.push_back(mail);
    admin_scroll->SetItems(admin_mails);
    purchase_scroll->SetItems(user.shop_mails());

    // Both dots follow their own list whichever tab is open, while the button follows the open tab
    // only. With no operators' mail and two purchases, dot_shop is lit, yet the button is off on
    // the admin tab.
    dot_admin->SetActive(!admin_mails.empty());
    dot_shop->SetActive(!user.shop_mails().empty());
    btn_all_receive->set_interactable(catetory() == MailCategory::admin ? !admin_mails.empty()
                                                                        : !user.shop_mails().empty());
}

void MailBoxPage::OnClickAllReceive() const {
    MailAssistant& mail = MailAssistant::main();
    catetory() == MailCategory::admin ? mail.ReceiveAllAdminMail() : mail.ReceiveAllPurchaseMail();
}

}  // namespace ember
