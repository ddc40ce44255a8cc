/*
 * Works out the hero's tier and its abilities from chart rows and saved levels. The two depend on
 * each other: the summed ability levels are a condition for the next grade, and the row of that
 * next grade caps how far each ability may rise. Both save into user_tier, the tier under "grade"
 * and each ability under its own key.
 */
#include "game/items/tier_items.h"

#include "base/format.h"
#include "game/data/chart_assistant.h"
#include "game/items/row_lookup.h"
#include "game/server/current_user.h"

namespace ember {

void TierupItem::set_grade(int grade) {
    grade_ = grade;
    if (grade > 0) CurrentUser::main().Queue(PlayerTable::user_tier, 0, "grade", grade);
}

int TierupItem::max_grade() {
    return static_cast<int>(ChartAssistant::main().tierup.size()) - 1;
}

// At the top grade this stays on the last row, so design() and the ability cap still have a row to
// name. With 11 rows the top is grade 10: grade 3 gives 4, and grade 10 gives 10.
int TierupItem::next_grade() const {
    return complete() ? max_grade() : grade_ + 1;
}

const TierupDesign& TierupItem::design() const {
    return RowOrBlank(ChartAssistant::main().tierup, next_grade());
}

bool TierupItem::upgradde_able() const {
    if (complete()) return false;
    const TierupDesign* next = ExpectRow(ChartAssistant::main().tierup, next_grade());
    const CurrentUser& user = CurrentUser::main();
    int levels = 0;
    for (const TierupAbilityItem& ability : user.tier_ability) levels += ability.level();
    return next && user.real_stage() >= next->condition_stage && levels >= next->condition_level;
}

double TierupItem::GetAbility(ParameterID type, int grade) {
    if (grade <= 0) return 0;
    return FlatBonus(RowOrBlank(ChartAssistant::main().tierup, grade).link_param, type);
}

std::string TierupAbilityItem::key() const {
    return Format("a_{0}", id);
}

void TierupAbilityItem::Queue() const {
    if (retention()) CurrentUser::main().Queue(PlayerTable::user_tier, id, key(), level());
}

const TierupAbilityDesign& TierupAbilityItem::design() const {
    return RowOrBlank(ChartAssistant::main().tierup_ability, id);
}

bool TierupAbilityItem::upgrade_able() const {
    return level() < CurrentUser::main().tier().limit_ability_level();
}

const TierupCTDesign* TierupAbilityItem::ct_design() const {
    return ChartAssistant::main().tierup_ct.Find(level() + 1);
}

// A missing ability row makes the price unaffordable, while a missing cost row or factor counts as
// 1. A max_goods_count of 10 costs 30 with factor 3, and 10 without a factor.
double TierupAbilityItem::price() const {
    const TierupAbilityDesign* ability = ExpectRow(ChartAssistant::main().tierup_ability, id);
    if (!ability) return kUnaffordable;
    const TierupCTDesign* cost = ct_design();
    return (cost ? cost->Factor(1).value_or(1) : 1) * ability->max_goods_count;
}

std::string TierupAbilityItem::ValueText(double value) const {
    return Format(BonusPattern(KindOf(parameter_design())), value / 100);
}

}  // namespace ember
