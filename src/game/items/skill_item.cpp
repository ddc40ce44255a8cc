/*
 * Answers what a skill costs, whether it can be used and what still locks it, by combining the
 * saved level with the skill's chart row. The lock checks, the price and the parameter link all
 * read that row through skill_design(), and Queue() writes the level to user_skill only while the
 * skill is active.
 */
#include "game/items/skill_item.h"

#include "base/format.h"
#include "game/core/localization_assistant.h"
#include "game/data/chart_assistant.h"
#include "game/items/row_lookup.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

constexpr int kNoLock = 0;
constexpr int kHeroLevelLock = 1;

}  // namespace

std::string SkillItem::key() const {
    return NameOf(SkillID{id});
}

void SkillItem::Queue() const {
    if (is_active()) CurrentUser::main().Queue(PlayerTable::user_skill, id, key(), level());
}

const SkillDesign& SkillItem::skill_design() const {
    return RowOrBlank(ChartAssistant::main().skill, id);
}

bool SkillItem::is_active() const {
    return retention() || skill_design().lock_type == kNoLock;
}

// Says only that the requirement is met; a locked skill still needs retention() to become active.
// With lock type 1 and lock value 50, a total_rir_level() of 49 fails and 50 passes; other locked
// types compare core_level() instead.
bool SkillItem::complete_condition() const {
    const SkillDesign& design = skill_design();
    if (design.lock_type == kNoLock) return true;
    const CurrentUser& user = CurrentUser::main();
    return (design.lock_type == kHeroLevelLock ? user.total_rir_level() : user.core_level()) >=
           design.lock_value;
}

std::string SkillItem::condition_text() const {
    const SkillDesign& design = skill_design();
    if (design.lock_type <= kNoLock) return "";
    return Phrase(Format("UI/Spec_up/skill/locktype_{0}", design.lock_type), design.lock_value);
}

std::string SkillItem::ability_name() const {
    return Phrase(Format("skill/{0}/name", id));
}

double SkillItem::GetPrice(int start_level, int last_level) const {
    const SkillDesign& design = skill_design();
    return CurvePrice(ChartAssistant::main().skill_ct, design.link_special_coin01_ct,
                      design.special_coin_01_max, start_level, last_level);
}

}  // namespace ember
