#include "game/hud/quests/quest_claims.h"

#include "game/core/audio_assistant.h"
#include "game/core/localization_assistant.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/reward_item.h"
#include "game/items/quest_item.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/ui/toast.h"

namespace ember {
namespace {

// `quest` is in its new state already, and `mission` is the row that it has finished.
void Pay(const QuestItem& quest, const MissionDesign& mission, double y) {
    const RewardItem reward = RewardItem::Goods(mission.reward_id, mission.reward_count);
    GrantAndSave({reward}, {PlayerTable::user_quest});
    Toast::Show(y, reward.Name() + " +" + Phrase("UI/inven/box/popup/count", mission.reward_count));
    PlaySound("reward");
}

}  // namespace

bool ClaimQuest(QuestID id, double y) {
    CurrentUser& user = CurrentUser::main();
    QuestItem& quest = user[id];
    if (!quest.collectable()) return false;

    const MissionDesign& mission = *quest.design();
    if (quest.daily() || quest.level() >= quest.achievement_last_level()) {
        quest.set_rewarded(true);
    } else {
        quest.set_level(quest.level() + 1);
    }
    const double before = user[mission.reward_id];
    Pay(quest, mission, y);
    Online::FALog("mission", {{ToText(mission.id), 1}});
    Online::BigQueryLog("log_mission", {{"mission_id", mission.id},
                                        {"keep_befor_goods", before},
                                        {"keep_goods", user[mission.reward_id]},
                                        {"get_goods", mission.reward_count}});
    return true;
}

void ClaimQuestExtra(QuestID id, double y, std::function<void()> on_paid) {
    if (!CurrentUser::main()[id].extra_collectable()) return;
    Online::main().ShowRewardAds(Online::AdsType::other, [=](bool watched) {
        CurrentUser& user = CurrentUser::main();
        QuestItem& quest = user[id];
        // A daily reset may have come while the advertisement ran.
        if (!watched || !quest.extra_collectable()) return;

        quest.set_extra_rewarded(true);
        Pay(quest, *quest.design(), y);
        LogWithLevels("log_mission_ad", {{"mission_id", quest.design()->id}, SkipFlag()});
        on_paid();
    });
}

}  // namespace ember
