/*
 * Shows the earnings button while the user's stored offline ticks are above zero, checking when it
 * is enabled and whenever the user is refreshed. A tap opens the page, and closing that page shows
 * the lines the controller has paid.
 */
#include "game/hud/offline/offline_earning_indicator.h"

#include "game/hud/offline/offline_earning_page.h"
#include "game/items/economy/display_reward_page.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<OfflineEarningIndicator> kClass;

}  // namespace

void OfflineEarningIndicator::OnEnable() {
    while_shown += OnClick(btn_earning, [this] { OpenEarnings(); });
    while_shown += CurrentUser::main().refreshed.Subscribe([this] { Redraw(); });
    Redraw();
}

void OfflineEarningIndicator::OpenEarnings() {
    const auto on_closed = [self = Ref(this)] {
        const Rewards paid = Resolve<OfflineEarningController>().Paid();
        if (!paid.empty()) DisplayRewardPage::Show(paid);
        // The HUD may have gone while the page was open, so the reference is tested first.
        if (self) self->Redraw();
    };
    OpenWith<OfflineEarningPage, OfflineEarningController>(SafeAreaType::front_safe_area, {}, on_closed);
}

void OfflineEarningIndicator::Redraw() {
    btn_earning->SetVisible(CurrentUser::main().acc_offline_bonus_ticks() > 0);
}

}  // namespace ember
