/*
 * Prices and carries out skill purchases. SkillTarget holds a step to the last level, and both the
 * price and the purchase use it, so a player pays just for the levels gained. UnlockSkill and
 * BuySkillLevels test the skill first, then hand Spend the change as a callback and give false if
 * it refuses. The sound, quest count, log and tutorial signal follow only a successful
 * BuySkillLevels.
 */
#include "game/growth/skills/skill_steps.h"

#include <algorithm>

#include "game/core/audio_assistant.h"
#include "game/core/project.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/prices.h"
#include "game/items/quest_assistant.h"
#include "game/items/skill_item.h"
#include "game/server/current_user.h"
#include "game/server/online.h"

namespace ember {
namespace {

// Call it after the purchase: skill_lv and keep_sp_coin01 are read from the user at that moment,
// while lvup_range is the step asked for, not the levels gained.
void Report(SkillID id, int levels, const Price& paid) {
    CurrentUser& user = CurrentUser::main();
    const int skill = static_cast<int>(id);
    Online::FALog("skill_lvup", {{std::to_string(skill), levels}});
    LogWithLevels("log_char_skill", {{"skill_id", skill},
                                     {"lvup_range", levels},
                                     {"skill_lv", user[id].level()},
                                     {"keep_sp_coin01", user[paid.item]},
                                     {"use_sp_coin01", paid.amount}});
}

}  // namespace

int SkillTarget(SkillID id, int levels) {
    const SkillItem& skill = CurrentUser::main()[id];
    // Level 37 with a last level of 40 and a step of 10 gives min(47, 40) = 40.
    return std::min(skill.level() + levels, skill.skill_design().max_level);
}

Price SkillLevelsPrice(SkillID id, int levels) {
    const SkillItem& skill = CurrentUser::main()[id];
    return PriceIn(ItemID::special_dungeon_01, skill.GetPrice(skill.level(), SkillTarget(id, levels)));
}

Price SkillUnlockPrice(SkillID id) {
    return PriceIn(ItemID::special_dungeon_01, CurrentUser::main()[id].GetPrice(0, 1));
}

bool UnlockSkill(SkillID id) {
    SkillItem& skill = CurrentUser::main()[id];
    if (skill.is_active() || !skill.complete_condition()) return false;
    return Spend({SkillUnlockPrice(id)}, [&] { skill.set_level(1); }, {PlayerTable::user_skill});
}

bool BuySkillLevels(SkillID id, int levels) {
    SkillItem& skill = CurrentUser::main()[id];
    if (!skill.is_active() || skill.max_level() || levels < 1) return false;
    // Target and price both depend on the present level, so they are worked out before the
    // callback changes it.
    const int target = SkillTarget(id, levels);
    const Price price = SkillLevelsPrice(id, levels);
    if (!Spend({price}, [&] { skill.set_level(target); }, {PlayerTable::user_skill})) return false;

    PlaySound("levelup");
    // A step cut short by the last level still counts whole.
    QuestAssistant::Refresh(levels, NewbieType::levelup_skill);
    Report(id, levels, price);
    Project::on_complete_tutorial.Raise();
    return true;
}

}  // namespace ember
