#include "game/shop/buffs/buff_ads_page.h"

#include <algorithm>

#include "engine/scene/template_node.h"
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/items/buff_schedule.h"
#include "game/items/economy/change.h"
#include "game/server/current_user.h"
#include "game/server/online.h"

namespace ember {
namespace {

const ComponentClass<BuffAdsPage> kPage;
const ComponentClass<BuffAdsCell> kCell;

constexpr double kTimerSeconds = 1;
// What a cell shows while the advertisements are removed: the buffs never end.
constexpr const char* kEndless = "∞";

bool AdsRemoved() {
    return CurrentUser::main().remove_ads();
}

void LogAdBuff(BuffID id, BuffPlace place) {
    const CurrentUser& user = CurrentUser::main();
    Online::AFLog("af_ad_buff", "buff_id", static_cast<int>(id));
    Online::FALog("ad_buff", {{"char_lv", user.total_rir_level()},
                              {"account_lv", user.account_level()},
                              {ToText(static_cast<int>(id)), 1},
                              {"place", static_cast<int>(place)}});
}

}  // namespace

void BuffAdsController::Setup(BuffAdsPage& page) {
    for (const auto& [id, name] : EnumNames(BuffID{})) page.cell(id).Refresh(id);
    page.shop().RefreshPurchase();
}

void BuffAdsController::OnClickAds(BuffAdsPage& page, BuffID id) {
    BuffSchedule& schedule = CurrentUser::main()[id];
    if (schedule.elapsed_time() >= 0 || AdsRemoved()) return;
    if (schedule.free_count() < BuffSchedule::kMostFreeCount) {
        OnRewardBuff(schedule, true);
        Setup(page);
        return;
    }
    // The page may have closed, or started this buff by another tap, by the time the advertisement ends.
    const Ref<BuffAdsPage> shown(&page);
    const BuffPlace place = page.log_place;
    Online::main().ShowRewardAds(Online::AdsType::buff, [this, shown, id, place](bool completed) {
        BuffSchedule& watched = CurrentUser::main()[id];
        if (!completed || watched.elapsed_time() >= 0) return;
        OnRewardBuff(watched, false);
        if (shown && shown->IsOpen()) Setup(*shown);
        LogAdBuff(id, place);
    });
}

void BuffAdsController::OnRewardBuff(BuffSchedule& schedule, bool free) {
    // A free start and the count that it used arrive together, so that neither is had twice. A start by
    // advertisement uses no free one, and leaves the stored count alone.
    Commit(
        {.apply = [&schedule, free] { schedule.StartByReward(free); }, .records = {PlayerTable::user_buff}});
}

void BuffAdsCell::Refresh(BuffID id) {
    id_ = id;
    timer_.Stop();
    if (const BuffDesign* row = ChartAssistant::main().buff.Find(static_cast<int>(id))) {
        txt_effect->set_text(
            Phrase(Format("buff/{0}/effect", static_cast<int>(id)), row->multiple, row->buff_time / 60));
    }
    if (AdsRemoved()) {
        // The buffs play by themselves, so a start would only use up a free one.
        btn_buff->set_interactable(false);
        ads->SetActive(false);
        txt_timer->SetVisible(true);
        txt_timer->set_text(kEndless);
        return;
    }
    const BuffSchedule& schedule = CurrentUser::main()[id];
    btn_buff->set_interactable(schedule.elapsed_time() < 0);
    ads->SetActive(false);
    if (schedule.elapsed_time() >= 0) {
        txt_timer->SetVisible(true);
        timer_ = Start(Every(kTimerSeconds, [this] { RefreshTimer(); }));
    } else if (schedule.free_count() < BuffSchedule::kMostFreeCount) {
        txt_timer->SetVisible(true);
        txt_timer->set_text(Phrase("buff_new/FREE", schedule.free_count(), BuffSchedule::kMostFreeCount));
    } else {
        ads->SetActive(true);
        txt_timer->SetVisible(false);
    }
}

void BuffAdsCell::RefreshTimer() {
    const BuffSchedule& schedule = CurrentUser::main()[id_];
    if (schedule.elapsed_time() < 0) return Refresh(id_);
    txt_timer->set_text(schedule.GetTimer());
}

void BuffAdsPage::Show(BuffPlace place) {
    OpenWith<BuffAdsPage, BuffAdsController>(SafeAreaType::front_safe_area,
                                             [place](BuffAdsPage& page) { page.log_place = place; });
}

void BuffAdsPage::Bind() {
    for (const auto& [id, name] : EnumNames(BuffID{})) {
        disposer +=
            OnClick(buttons[static_cast<int>(id) - 1], [this, id] { controller().OnClickAds(*this, id); });
    }
}

}  // namespace ember
