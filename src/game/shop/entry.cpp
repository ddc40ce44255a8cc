/*
 * Gives the other features one place to open the shop's pages and to ask whether something waits
 * there, without including the pages themselves. Openers whose pages depend on the day run the
 * resets before showing them. The questions read the current state at each call and keep nothing.
 * StartShop connects store purchases to their delivery.
 */
#include "game/shop/entry.h"

#include <algorithm>
#include <array>

#include "game/items/admin_mail_item.h"
#include "game/server/current_user.h"
#include "game/server/daily_resets.h"
#include "game/server/online.h"
#include "game/shop/buffs/buff_ads_page.h"
#include "game/shop/mailbox/mail_assistant.h"
#include "game/shop/mailbox/mail_box_page.h"
#include "game/shop/packages/limited_time_shop_page.h"
#include "game/shop/page/shop_page.h"
#include "game/shop/passes/stage_pass_page.h"
#include "game/shop/purchase/store_assistant.h"
#include "game/shop/short_of_cash/shop_ads_page.h"
#include "game/shop/videos/youtube_page.h"
#include "game/shop/wheel/spin_wheel_page.h"

namespace ember {

void OpenShop(ShopCategory tab) {
    DailyShopReset(CurrentUser::main());
    ShopPage::Show(tab);
}

bool HasFreeShopProduct() {
    using enum ShopCategory;
    // The tabs are listed by hand, so a new ShopCategory is not asked until it is added here. The
    // search stops at the first tab with a free product.
    return std::ranges::any_of(std::array{cash, weapon_upgrade, item, package}, ShopPage::HasFreeProduct);
}

void OpenShortOfCash() {
    OpenPage<ShopAdsPage>(SafeAreaType::front_safe_area);
}

void OpenMailBox() {
    MailBoxPage::Show(std::nullopt);
}

void OpenMailBox(MailCategory tab) {
    MailBoxPage::Show(tab);
}

bool HasMail() {
    return !CurrentUser::main().session.admin_mails.empty() || !CurrentUser::main().shop_mails().empty();
}

void OpenLimitedTimeShop() {
    // Both resets come before Show, so the page first draws from purchase counts that are already
    // up to date.
    DailyShopReset(CurrentUser::main());
    DatedOfferRollover(CurrentUser::main());
    LimitedTimeShopPage::Show();
}

void OpenBuffs(BuffPlace place) {
    BuffAdsPage::Show(place);
}

Routine OpenVideos() {
    // The work belongs to the returned routine, which is passed on for the caller to run.
    return YoutubePage::Show();
}

void StartShop() {
    // Delivery is connected before the earlier grants are settled. The handler captures nothing,
    // and its result goes back to the service layer that called it.
    Online::main().deliver = [](const platform::StorePurchase& purchase) {
        return StoreAssistant::main().Deliver(purchase);
    };
    MailAssistant::main().SettleEarlierGrants();
}

void OpenStagePass() {
    StagePassPage::Show();
}

bool HasClaimablePass() {
    return std::ranges::any_of(PassKinds(), [](const PassKind& kind) { return HasClaimableStep(kind.type); });
}

void OpenSpinWheel() {
    SpinWheelPage::Show();
}

bool HasSpinTicket() {
    return CurrentUser::main()[ItemID::spin] > 0;
}

}  // namespace ember
