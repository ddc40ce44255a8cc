/*
 * Finds an accessory's chart rows from its id and grade and writes its saved form. The last level
 * and the parameter rows are kept once found and not looked up again.
 */
#include "game/items/accessory_item.h"

#include "base/format.h"
#include "game/data/chart_assistant.h"
#include "game/items/row_lookup.h"
#include "game/server/current_user.h"

namespace ember {

// Anything that is not a ring gets the "p_" prefix.
std::string AccessoryItem::key() const {
    return Format(accessory_design().type == AccessoryType::ring ? "r_{0}" : "p_{0}", id);
}

std::string AccessoryItem::serialize() const {
    return Format("{0},{1}", level(), real_count());
}

void AccessoryItem::Queue() const {
    CurrentUser::main().Queue(PlayerTable::user_accessory, id, key(), serialize());
}

const AccessoryDesign& AccessoryItem::accessory_design() const {
    return RowOrBlank(ChartAssistant::main().accessory, id);
}

// Upgrade rows are shared by all accessories of a grade, so the match is on grade and current
// level, not on the id.
const AccessoryUpgradeDesign* AccessoryItem::upgrade_design() const {
    const int grade = accessory_design().grade;
    return ChartAssistant::main().accessory_upgrade.FindIf(
        [&](const auto& row) { return row.grade == grade && row.level == level(); });
}

// Zero means not yet found. A grade without rows is therefore searched and logged again at each
// call, and 0 is returned.
int AccessoryItem::last_level() const {
    if (last_level_ > 0) return last_level_;
    const auto& upgrades = ChartAssistant::main().accessory_upgrade;
    const int grade = accessory_design().grade;
    for (const AccessoryUpgradeDesign& row : upgrades) {
        if (row.grade == grade) last_level_ = std::max(last_level_, row.level);
    }
    if (last_level_ == 0) LogMissingRow(upgrades.name(), grade);
    return last_level_;
}

const ParameterRows& AccessoryItem::parameter_designs() const {
    if (!parameter_designs_) parameter_designs_ = ParameterGroup(accessory_design().link_param);
    return *parameter_designs_;
}

double AccessoryItem::GetAbility(ParameterID type, int level) const {
    return AbilityAmong(parameter_designs(), type, level);
}

// The unnamed weapon list has no effect here, as an accessory has only one list of parameters.
std::string AccessoryItem::GetAbilityText(ParameterID type, WeaponAbilityType, AbilityValueType value_type,
                                          int level) const {
    return BonusText(value_type, GetAbility(type, level));
}

}  // namespace ember
