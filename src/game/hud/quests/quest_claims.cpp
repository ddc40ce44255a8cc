/*
 * Pays a quest and moves it on in one change, then announces and logs the payment. ClaimQuest and
 * ClaimQuestExtra test the quest's state and hand Pay a closure that alters it. Pay commits the
 * closure together with the goods, and the toast, the sound and the logs follow only when that
 * commit succeeds.
 */
#include "game/hud/quests/quest_claims.h"

#include "game/core/audio_assistant.h"
#include "game/core/localization_assistant.h"
#include "game/items/economy/change.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/reward_item.h"
#include "game/items/quest_item.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/ui/toast.h"

namespace ember {
namespace {

// `mission` is the row that the quest has finished, and `claim` moves the quest on, in the change that pays.
bool Pay(const MissionDesign& mission, double y, const std::function<void()>& claim) {
    const RewardItem reward = RewardItem::Goods(mission.reward_id, mission.reward_count);
    if (!Commit({.apply = claim, .goods = {reward}, .records = {PlayerTable::user_quest}})) return false;
    Toast::Show(y, reward.Name() + " +" + Phrase("UI/inven/box/popup/count", mission.reward_count));
    PlaySound("reward");
    return true;
}

}  // namespace

bool ClaimQuest(QuestID id, double y) {
    CurrentUser& user = CurrentUser::main();
    QuestItem& quest = user[id];
    if (!quest.collectable()) return false;

    // Taken before the claim can raise the level, so the payment and the logs use the row that was
    // finished.
    const MissionDesign& mission = *quest.design();
    const double before = user[mission.reward_id];
    const auto claim = [&quest] {
        // With a last level of 5, a claim at level 4 moves the achievement to 5, and the claim at
        // 5 marks it rewarded for good.
        if (quest.daily() || quest.level() >= quest.achievement_last_level()) {
            quest.set_rewarded(true);
        } else {
            quest.set_level(quest.level() + 1);
        }
    };
    if (!Pay(mission, y, claim)) return false;
    Online::FALog("mission", {{ToText(mission.id), 1}});
    Online::BigQueryLog("log_mission", {{"mission_id", mission.id},
                                        {"keep_befor_goods", before},
                                        {"keep_goods", user[mission.reward_id]},
                                        {"get_goods", mission.reward_count}});
    return true;
}

void ClaimQuestExtra(QuestID id, double y, std::function<void()> on_paid) {
    if (!CurrentUser::main()[id].extra_collectable()) return;
    // The callback copies its arguments and looks the quest up again, because it can run after
    // this function has returned.
    Online::main().ShowRewardAds(Online::AdsType::other, [=](bool watched) {
        CurrentUser& user = CurrentUser::main();
        QuestItem& quest = user[id];
        // A daily reset may have come while the advertisement ran.
        if (!watched || !quest.extra_collectable()) return;

        if (!Pay(*quest.design(), y, [&quest] { quest.set_extra_rewarded(true); })) return;
        LogWithLevels("log_mission_ad", {{"mission_id", quest.design()->id}, SkipFlag()});
        on_paid();
    });
}

}  // namespace ember
