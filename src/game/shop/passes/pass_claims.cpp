/*
 * Checks a claim on a pass step, pays it and logs it. The free and premium tracks are paid at
 * once, while the advertisement track first runs its advertisement and then checks everything
 * again. Both ways end in Pay, which hands the flag change and the goods to ClaimRewards together
 * and logs only when that succeeds.
 */
#include "game/shop/passes/pass_claims.h"

#include "game/items/economy/display_reward_page.h"
#include "game/items/economy/economy_log.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/ui/message/messages.h"

namespace ember {
namespace {

// `mark` sets the step's flag in the change that pays it, so that the flag is saved with the goods or not set
// at all.
bool Pay(const PassItem& step, PassRewardType track, std::function<void()> mark) {
    const PassDesign& design = step.design();
    // The advertisement track is not cash, so it pays the free reward's goods and count.
    const bool cash = track == PassRewardType::cash;
    const ItemID id = cash ? design.cash_reward_id : design.free_reward_id;
    const int count = cash ? design.cash_reward_count : design.free_reward_count;
    if (!ClaimRewards(
            {.apply = std::move(mark), .goods = {RewardItem::Goods(id, count)}, .records = {step.table()}}))
        return false;

    // The logged type is not the enum's value: free is 1, ads is 2 and cash is 3, where the enum
    // has 0, 1 and 2.
    LogParameters parameters = {{"count", design.level},
                                {"box_id", design.group},
                                {"goods_id", static_cast<int>(id)},
                                {"get_goods", count},
                                {"type", track == PassRewardType::free ? 1
                                         : cash                        ? 3
                                                                       : 2}};
    if (track == PassRewardType::ads)
        parameters.emplace_back("ad_flag", CurrentUser::main().remove_ads() ? 1 : 2);
    // Read after the claim, so the balance already reflects the reward.
    parameters.emplace_back("keep_goods", CurrentUser::main()[id]);
    LogWithLevels("log_pass", parameters);
    return true;
}

void ClaimAfterAdvertisement(PassType type, int step_id, std::function<void()> on_paid) {
    Online::main().ShowRewardAds(Online::AdsType::other, [=](bool watched) {
        // The step is looked up again: a daily reset or a second tap may have come while the advertisement
        // ran.
        PassItem* step = FindStep(type, step_id);
        DailyPassItem* ads = step ? AdsTrackOf(*step) : nullptr;
        if (!watched || !ads || !ads->free_rewarded() || ads->ads_rewarded()) return;
        // A reset during the advertisement can close the step again: with a mission_value of 30 it
        // was open at 31 minutes, but 30 < 0 fails once the count is back at zero.
        if (!IsOpen(*step, ProgressOf(type))) return;
        if (Pay(*step, PassRewardType::ads, [ads] { ads->set_ads_rewarded(true); }) && on_paid) on_paid();
    });
}

}  // namespace

void ClaimPassReward(PassType type, int step_id, PassRewardType track, std::function<void()> on_paid) {
    PassItem* step = FindStep(type, step_id);
    if (!step || !IsOpen(*step, ProgressOf(type))) return;
    switch (track) {
        case PassRewardType::free:
            if (step->free_rewarded()) return;
            break;
        case PassRewardType::cash:
            // This comes before the flag check, so a player without the pass gets the offer on any
            // open step.
            if (!CurrentUser::main()[type]) {
                ShowMessage(StagePassInduceMessage());
                return;
            }
            if (step->cash_rewarded()) return;
            break;
        // The free reward must be taken first. Checking before the advertisement spares the player
        // one that could pay nothing.
        case PassRewardType::ads: {
            const DailyPassItem* ads = AdsTrackOf(*step);
            if (!ads || !ads->free_rewarded() || ads->ads_rewarded()) return;
            return ClaimAfterAdvertisement(type, step_id, std::move(on_paid));
        }
    }
    const bool cash = track == PassRewardType::cash;
    // Only free and cash get this far, because the ads case returns above.
    const auto mark = [step, cash] { cash ? step->set_cash_rewarded(true) : step->set_free_rewarded(true); };
    if (Pay(*step, track, mark) && on_paid) on_paid();
}

}  // namespace ember
