#include "game/hud/newbie/newbie_claim.h"

#include "base/format.h"
#include "base/log.h"
#include "game/items/costume_item.h"
#include "game/items/economy/change.h"
#include "game/items/economy/economy_log.h"
#include "game/items/newbie_item.h"
#include "game/server/current_user.h"
#include "game/server/online.h"

namespace ember {
namespace {

// A beginner step's costume is levelled up by its count, owned already or not, up to the costume's last
// level. The shared grant only hands a costume over, which would leave one the player owns as it was.
void RaiseCostume(const RewardItem& reward) {
    CostumeItem& costume = CurrentUser::main()[CostumeID{reward.id}];
    const int levels = static_cast<int>(reward.count);
    const int cap = costume.costume_design().max_level;
    costume.set_level(std::max(costume.level(), std::min(costume.level() + levels, cap)));
}

}  // namespace

std::optional<RewardItem> NewbieReward(const NewbieDesign& step) {
    RewardItem line{step.reward_id, step.reward_count, static_cast<RewardType>(step.reward_type)};
    if (line.IsGoods()) {
        line.type = RewardType::goods;
        return line;
    }
    const bool paid_kind = line.type == RewardType::weapon || line.type == RewardType::costume;
    if (!paid_kind || !line.CanBeGranted()) return std::nullopt;
    return line;
}

std::optional<RewardItem> ClaimNewbieStep() {
    CurrentUser& user = CurrentUser::main();
    NewbieItem& chain = user.newbie_item();
    if (chain.complete() || chain.count() < chain.design().need_count) return std::nullopt;
    const NewbieDesign& step = chain.design();
    const std::optional<RewardItem> reward = NewbieReward(step);
    if (!reward) {
        LogWarning("beginner step {} pays a reward of type {} ({}) that cannot be granted", step.id,
                   step.reward_type, step.reward_id);
        return std::nullopt;
    }

    const int step_id = step.id;
    const bool goods = reward->type == RewardType::goods;
    const double before = goods ? user[ItemID{reward->id}] : 0;
    // The next step starts once the reward is held, since it may measure what the reward gave; the chain
    // queues its own column.
    const auto advance = [&chain]() -> std::vector<RowUpdate> {
        chain.StartStep(chain.id() + 1);
        return {};
    };
    const bool costume = reward->type == RewardType::costume;
    const std::vector<RowUpdate> chain_table = {PlayerTable::user_quest};
    if (!(costume ? Commit({.apply = [&reward] { RaiseCostume(*reward); },
                            .records = chain_table,
                            .record = advance})
                  : Commit({.goods = {*reward}, .records = chain_table, .record = advance})))
        return std::nullopt;
    Online::AFLog(Format("3_newbie_{0}", step_id));
    Online::FALog("3_newbie", {{ToText(step_id), 1}});
    LogParameters parameters{{"newbie_id", step_id}};
    if (goods) {
        parameters.insert(parameters.end(), {{"keep_befor_goods", before},
                                             {"keep_goods", user[ItemID{reward->id}]},
                                             {"get_goods", reward->count}});
    }
    LogWithLevels("log_newbie", parameters);
    return reward;
}

}  // namespace ember
