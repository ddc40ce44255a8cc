/*
 * Pays the stored offline time while the page is being set up, then shows what was paid. Setup
 * measures the duration, Pay rolls and commits the rewards, and Show fills the texts and the list.
 * The controller keeps the rolled items and whether they count twice, so an advertisement can pay
 * the same items again and Paid can still give the total after the page has closed.
 */
#include "game/hud/offline/offline_earning_page.h"

#include "game/core/true_time.h"
#include "game/core/util/coin_converter.h"
#include "game/hud/offline/offline_earnings.h"
#include "game/items/economy/change.h"
#include "game/items/economy/economy_log.h"
#include "game/server/current_user.h"
#include "game/server/online.h"

namespace ember {
namespace {

const ComponentClass<OfflineEarningPage> kClass;

// The opening payment is logged as none or removed; a watched advertisement adds a second entry of
// its own.
enum class AdFlag { none = 1, watched = 2, removed = 3 };

void LogPayment(AdFlag flag) {
    LogWithLevels("log_offline", {{"ad_flag", static_cast<int>(flag)}});
}

std::string FurthestStageText() {
    const CurrentUser& user = CurrentUser::main();
    const int chapter = user.real_chapter();
    return Format("{0}  {1}  {2}", Phrase(Format("world/{0}/name", CurrentUser::GetWorld(chapter))),
                  Phrase(Format("chapter/{0}/name", chapter)),
                  Phrase("stage/num_stage", user.real_stage_number()));
}

}  // namespace

void OfflineEarningController::Setup(OfflineEarningPage& page) {
    CurrentUser& user = CurrentUser::main();
    // A damaged stored time must neither take away from the time since loading nor overflow the sum.
    Ticks duration = std::clamp<Ticks>(user.acc_offline_bonus_ticks(), 0, TrueTime::NowLocal());
    // A clock that now reads earlier than the login adds nothing. Pay drops the flag once rewards
    // are rolled, so an opening for which the tables give nothing leaves this time to the next
    // one.
    if (calculate_login_to_opened)
        duration += std::max<Ticks>(0, TrueTime::NowLocal() - user.session.login_ticks);

    items.clear();
    // Must be set before Pay, because Paid reads it to decide whether the committed goods are
    // listed twice.
    doubled_ = user.remove_ads();
    const int kills = Pay(duration);
    page.Show(duration, kills, items);
}

int OfflineEarningController::Pay(Ticks duration) {
    const std::optional<int> kills = OfflineKills(duration);
    std::optional<OfflineRewards> rewards = kills ? RollOfflineRewards(*kills) : std::nullopt;
    if (!rewards) {
        LogError("the tables give no offline earnings; the time is kept");
        return 0;
    }
    // The items have to be in place before the commit, since Paid builds the goods from them.
    items = std::move(rewards->goods);
    calculate_login_to_opened = false;

    // The next start counts the absence from here, or a crash would earn the time since loading again.
    const auto spend_the_time = [gold = rewards->best_gold, cores = rewards->best_cores] {
        CurrentUser& user = CurrentUser::main();
        user.set_acc_offline_bonus_ticks(0);
        user.set_last_save(TrueTime::NowLocal());
        user.RaiseBestGains(gold, cores);
    };
    if (!Commit({.apply = spend_the_time, .goods = Paid()})) return 0;
    LogPayment(doubled_ ? AdFlag::removed : AdFlag::none);
    return *kills;
}

void OfflineEarningController::OnClickAds(OfflineEarningPage& page) {
    if (doubled_) return;
    // The page is held by a Ref because it may close while the advertisement runs; the controller
    // outlives it.
    Online::main().ShowRewardAds(Online::AdsType::other, [this, page = Ref(&page)](bool watched) {
        if (!watched) return;
        doubled_ = true;
        GrantAndSave(items);
        LogPayment(AdFlag::watched);
        if (page) page->Close();
    });
}

Rewards OfflineEarningController::Paid() const {
    Rewards lines = items;
    if (doubled_) lines.insert(lines.end(), items.begin(), items.end());
    return lines;
}

void OfflineEarningPage::Show(Ticks duration, int kills, const Rewards& items) {
    const bool ads_removed = CurrentUser::main().remove_ads();
    txt_last_stage->set_text(FurthestStageText());
    txt_kill_count->set_text(CoinConverter::Convert(kills));
    // A duration of 3,725 seconds reads 01:02:05. Hours do not wrap into days, and the whole
    // duration is shown even where OfflineKills pays for less.
    txt_offline_time->set_text(Format("{0:00}:{1:00}:{2:00}", duration / kTicksPerHour,
                                      duration / kTicksPerMinute % 60, duration / kTicksPerSecond % 60));
    txt_confirm->set_text(Phrase(ads_removed ? "ui/off_reward/ad_reward_btn" : "ui/off_reward/reward_btn"));
    btn_ads->SetVisible(!ads_removed);
    btn_ads->set_interactable(!items.empty());
    scroll->SetItems(items);
    scroll->JumpTo(0);
}

void OfflineEarningPage::Bind() {
    disposer += OnClick(btn_confirm, [this] { Close(); });
    disposer += OnClick(btn_ads, [this] { controller().OnClickAds(*this); });
}

}  // namespace ember
