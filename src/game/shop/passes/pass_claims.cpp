#include "game/shop/passes/pass_claims.h"

#include "game/items/economy/display_reward_page.h"
#include "game/items/economy/economy_log.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/ui/message/messages.h"

namespace ember {
namespace {

// The step's flag is set already: it is saved with the goods.
void Pay(PassType type, const PassItem& step, PassRewardType track) {
    const PassDesign& design = step.design();
    const bool cash = track == PassRewardType::cash;
    const ItemID id = cash ? design.cash_reward_id : design.free_reward_id;
    const int count = cash ? design.cash_reward_count : design.free_reward_count;
    ClaimRewards({RewardItem::Goods(id, count)}, {{KindOf(type).table, step.param()}});

    LogParameters parameters = {{"count", design.level},
                                {"box_id", design.group},
                                {"goods_id", static_cast<int>(id)},
                                {"get_goods", count},
                                {"type", track == PassRewardType::free ? 1
                                         : cash                        ? 3
                                                                       : 2}};
    if (track == PassRewardType::ads)
        parameters.emplace_back("ad_flag", CurrentUser::main().remove_ads() ? 1 : 2);
    parameters.emplace_back("keep_goods", CurrentUser::main()[id]);
    LogWithLevels("log_pass", parameters);
}

void ClaimAfterAdvertisement(PassType type, int step_id, std::function<void()> on_paid) {
    Online::main().ShowRewardAds(Online::AdsType::other, [=](bool watched) {
        // The step is looked up again: a daily reset or a second tap may have come while the advertisement
        // ran.
        PassItem* step = FindStep(type, step_id);
        DailyPassItem* ads = step ? AdsTrackOf(*step) : nullptr;
        if (!watched || !ads || !ads->free_rewarded || ads->ads_rewarded) return;
        if (!IsOpen(*step, ProgressOf(type))) return;
        ads->ads_rewarded = true;
        Pay(type, *step, PassRewardType::ads);
        if (on_paid) on_paid();
    });
}

}  // namespace

void ClaimPassReward(PassType type, int step_id, PassRewardType track, std::function<void()> on_paid) {
    PassItem* step = FindStep(type, step_id);
    if (!step || !IsOpen(*step, ProgressOf(type))) return;
    switch (track) {
        case PassRewardType::free:
            if (step->free_rewarded) return;
            step->free_rewarded = true;
            break;
        case PassRewardType::cash:
            if (!CurrentUser::main()[type]) {
                ShowMessage(StagePassInduceMessage());
                return;
            }
            if (step->cash_rewarded) return;
            step->cash_rewarded = true;
            break;
        case PassRewardType::ads: {
            const DailyPassItem* ads = AdsTrackOf(*step);
            if (!ads || !ads->free_rewarded || ads->ads_rewarded) return;
            return ClaimAfterAdvertisement(type, step_id, std::move(on_paid));
        }
    }
    Pay(type, *step, track);
    if (on_paid) on_paid();
}

}  // namespace ember
