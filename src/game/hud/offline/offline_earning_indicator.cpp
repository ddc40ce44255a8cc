#include "game/hud/offline/offline_earning_indicator.h"

#include "game/hud/offline/offline_earning_page.h"
#include "game/items/economy/display_reward_page.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<OfflineEarningIndicator> kClass;

}  // namespace

void OfflineEarningIndicator::OnLoad(const TemplateNode&) {
    disposer += OnClick(btn_earning, [this] { OpenEarnings(); });
    disposer += refresh.Subscribe([this](int seconds) { AddSeconds(seconds); });
}

void OfflineEarningIndicator::AddSeconds(int seconds) {
    Commit({.kind = ChangeKind::upkeep, .apply = [seconds] {
                CurrentUser& user = CurrentUser::main();
                user.set_acc_offline_bonus_ticks(user.acc_offline_bonus_ticks() + seconds * kTicksPerSecond);
            }});
    Redraw();
}

void OfflineEarningIndicator::OpenEarnings() {
    const auto on_closed = [self = Ref(this)] {
        const Rewards paid = Resolve<OfflineEarningController>().Paid();
        if (!paid.empty()) DisplayRewardPage::Show(paid);
        if (self) self->Redraw();
    };
    OpenWith<OfflineEarningPage, OfflineEarningController>(SafeAreaType::front_safe_area, {}, on_closed);
}

void OfflineEarningIndicator::Redraw() {
    btn_earning->SetVisible(CurrentUser::main().acc_offline_bonus_ticks() > 0);
}

}  // namespace ember
