/*
 * Turns what the service granted into lines of goods and credits them in one commit. CreditGrants
 * first gathers the goods, the grant ids and the mails, then commits them together, and logs the
 * mails after that has succeeded.
 */
#include "game/shop/mailbox/granted_goods.h"

#include <algorithm>

#include "base/format.h"
#include "game/data/chart_assistant.h"
#include "game/items/admin_mail_item.h"
#include "game/items/economy/change.h"
#include "game/server/current_user.h"
#include "game/server/online.h"

namespace ember {
namespace {

constexpr int kAdminMailType = 1;

}  // namespace

Rewards MailContents(int item_id, double item_count) {
    const ChartAssistant& charts = ChartAssistant::main();
    // Goods are looked up first, so an id found in both charts counts as goods. For a bundle
    // holding 100 of one item and 5 of another, a count of 3 still gives two lines, 100 and 5.
    if (charts.goods.Contains(item_id)) return {{item_id, item_count}};
    Rewards lines;
    if (const PackageItemDesign* bundle = charts.package_item.Find(item_id)) {
        for (const auto& [id, amount] : bundle->rewards) lines.push_back({id, amount});
    }
    return lines;
}

Rewards CreditGrants(const std::vector<platform::Grant>& grants) {
    Rewards lines;
    platform::Redemptions paid;
    std::vector<std::string> mails;
    for (const platform::Grant& grant : grants) {
        // The id is taken even when the items yield no lines, so a grant with an unknown item is
        // still settled.
        paid.grants.push_back(grant.id);
        for (const platform::GrantedItem& item : grant.items) {
            std::ranges::copy(MailContents(item.goods_id, item.count), std::back_inserter(lines));
            if (!item.mail_inDate.empty()) mails.push_back(item.mail_inDate);
        }
    }
    if (grants.empty()) return lines;
    // The mail leaves the box with the goods that it brought.
    const auto remove_mails = [&mails] {
        for (const std::string& mail : mails) CurrentUser::main().session.admin_mails.Erase(mail);
    };
    // On failure the result is empty, so the caller has no goods to show and no mail is logged.
    if (!Commit({.apply = remove_mails, .goods = lines, .paid = paid})) return {};
    for (const platform::Grant& grant : grants) {
        for (const platform::GrantedItem& item : grant.items) {
            // Items that came without a mail stay out of the mail log. A bundle is logged under
            // its own id and count, not as the lines it unpacked to.
            if (item.mail_inDate.empty()) continue;
            Online::BigQueryLog("log_mail", {{"type", kAdminMailType},
                                             {"get_goods", ToText(item.goods_id)},
                                             {"get_goods_count", ToText(item.count)}});
        }
    }
    return lines;
}

}  // namespace ember
