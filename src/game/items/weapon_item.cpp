/*
 * Derives a weapon's level caps, prices and ability texts from its chart rows, its level and its
 * limit-break count. The count picks one entry from the cap list and one from each price list, so
 * those lists must stay in step. Level, count of copies and limit-break are saved together as one
 * user_weapon value. The limit-break row and the ability rows are looked up once and then kept.
 */
#include "game/items/weapon_item.h"

#include <cmath>

#include "base/format.h"
#include "game/data/chart_assistant.h"
#include "game/items/row_lookup.h"
#include "game/server/current_user.h"

namespace ember {

void WeaponItem::set_maxup(int maxup) {
    maxup_ = maxup;
    QueueIfHeld();
}

void WeaponItem::Reset() {
    EquipmentItem::Reset();
    set_maxup(0);
}

std::string WeaponItem::key() const {
    return Format("wp_{0}", id);
}

std::string WeaponItem::serialize() const {
    return Format("{0},{1},{2}", level(), real_count(), *maxup_);
}

void WeaponItem::Queue() const {
    CurrentUser::main().Queue(PlayerTable::user_weapon, id, key(), serialize());
}

const WeaponDesign& WeaponItem::weapon_design() const {
    return RowOrBlank(ChartAssistant::main().weapon, id);
}

const WeaponLevelDesign& WeaponItem::levelup_design() const {
    return RowOrBlank(ChartAssistant::main().weapon_level, id);
}

const WeaponMaxUpDesign& WeaponItem::maxup_design() const {
    static const WeaponMaxUpDesign blank;
    const auto& table = ChartAssistant::main().weapon_maxup;
    // Only a hit is kept. A miss leaves the pointer null, so the next call searches the table
    // again and logs the missing row again.
    if (!maxup_design_)
        maxup_design_ = table.FindIf([this](const auto& row) { return row.link_weapon_id == id; });
    if (maxup_design_) return *maxup_design_;
    LogMissingRow(table.name(), id);
    return blank;
}

const WeaponCTDesign* WeaponItem::ct_design() const {
    return ChartAssistant::main().weapon_ct.Find(level());
}

// The member pointers choose which price column and which factor column to multiply, so both
// currencies share one rule. The factor row is that of the current level, and fractions are
// dropped: a base of 15 with factor 1.5 costs 22.
double WeaponItem::LevelupPrice(double WeaponLevelDesign::* base, double WeaponCTDesign::* factor) const {
    const WeaponLevelDesign* prices = ExpectRow(ChartAssistant::main().weapon_level, id);
    const WeaponCTDesign* factors = ExpectRow(ChartAssistant::main().weapon_ct, level());
    return prices && factors ? std::trunc(prices->*base * factors->*factor) : kUnaffordable;
}

double WeaponItem::levelup_price_01() const {
    return LevelupPrice(&WeaponLevelDesign::price_01, &WeaponCTDesign::ct_01);
}

double WeaponItem::levelup_price_02() const {
    return LevelupPrice(&WeaponLevelDesign::price_02, &WeaponCTDesign::ct_02);
}

int WeaponItem::limit_level() const {
    return IsCompleteMaxup() ? last_level() : maxup_design().maxup_levels[std::max(0, *maxup_)];
}

int WeaponItem::last_level() const {
    const std::vector<int>& caps = maxup_design().maxup_levels;
    return caps.empty() ? 0 : caps.back();
}

// The first cap applies before any limit-break, so caps of 10, 20 and 30 are complete at count 2.
// An empty list gives -1 here and thus counts as complete, which keeps limit_level() from indexing
// into it.
bool WeaponItem::IsCompleteMaxup() const {
    return std::max(0, *maxup_) >= std::ssize(maxup_design().maxup_levels) - 1;
}

bool WeaponItem::MaxupAble() const {
    return !IsCompleteMaxup() && level() >= limit_level();
}

double WeaponItem::MaxupPrice(const std::vector<double>& prices) const {
    // This must come before the completeness check: an empty list also counts as complete and
    // would otherwise make the limit-break free.
    if (maxup_design().maxup_levels.empty()) return kUnaffordable;
    if (IsCompleteMaxup()) return 0;
    if (maxup_ >= 0 && maxup_ < std::ssize(prices)) return prices[maxup_];
    LogMissingRow(ChartAssistant::main().weapon_maxup.name(), id);
    return kUnaffordable;
}

double WeaponItem::maxup_price_01() const {
    return MaxupPrice(maxup_design().upgrade_goods01_count);
}

double WeaponItem::maxup_price_02() const {
    return MaxupPrice(maxup_design().upgrade_goods02_count);
}

const ParameterRows& WeaponItem::parameter_designs(WeaponAbilityType list) const {
    if (!parameter_designs_) {
        const WeaponLevelDesign& links = levelup_design();
        // The order must match the values of WeaponAbilityType, which index this array below.
        parameter_designs_ = {ParameterGroup(links.link_param_use), ParameterGroup(links.link_param_passive),
                              ParameterGroup(links.link_param_maxup)};
    }
    return parameter_designs_->at(static_cast<size_t>(list));
}

std::string WeaponItem::GetAbilityText(ParameterID type, WeaponAbilityType ability_type,
                                       AbilityValueType value_type, int level) const {
    return BonusText(value_type, AbilityAmong(parameter_designs(ability_type), type, level));
}

}  // namespace ember
