/*
 * Finds a costume's row, prices its next level in cores and words its bonus, leaving the rest to
 * the growth item it derives from.
 */
#include "game/items/costume_item.h"

#include "base/numbers.h"
#include "game/core/util/timer_text.h"
#include "game/data/chart_assistant.h"
#include "game/items/row_lookup.h"
#include "game/server/current_user.h"

namespace ember {

std::string CostumeItem::key() const {
    return NameOf(CostumeID{id});
}

void CostumeItem::Queue() const {
    // The level of an owned costume goes into the user's shared costume_param under the costume's
    // name.
    if (retention()) CurrentUser::main().costume_param.Set(key(), level());
}

const CostumeDesign& CostumeItem::costume_design() const {
    return RowOrBlank(ChartAssistant::main().costume, id);
}

double CostumeItem::core_price() const {
    const Charts& charts = ChartAssistant::main();
    const CostumeDesign* design = ExpectRow(charts.costume, id);
    // A costume without a row must not be priced at 0, which is the answer for the last level.
    if (!design) return kUnaffordable;
    if (is_max_level()) return 0;
    return CurvePrice(charts.costume_ct, design->link_core_ct, design->core_max, level(), level() + 1);
}

double CostumeItem::GetAbility(int level) const {
    return level < 0 ? 0 : GrowthItem::GetAbility(level);
}

std::string CostumeItem::ValueText(double value) const {
    const AbilityValueType kind = KindOf(parameter_design());
    // The kinds in seconds are shown as a time, and their sign is added here.
    if (kind == AbilityValueType::plus_second) return "+" + SecondsTimerText(Saturate<std::int64_t>(value));
    if (kind == AbilityValueType::minus_second) return "-" + SecondsTimerText(Saturate<std::int64_t>(value));
    return GrowthItem::ValueText(value);
}

}  // namespace ember
