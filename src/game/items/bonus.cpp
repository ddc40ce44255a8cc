/*
 * Turns parameter rows into bonus values and display text. The rows are sorted by link group into
 * a cache that is rebuilt when the parameter table's revision changes, and the lookups by group
 * and type read from it. A rebuild destroys the old lists, so a reference from ParameterGroup must
 * not be kept across a reload. The growth and equipment bonuses share one formula and differ only
 * in the level at which they read the curve.
 */
#include "game/items/bonus.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "base/format.h"
#include "game/core/localization_assistant.h"
#include "game/core/util/coin_converter.h"
#include "game/data/chart_assistant.h"
#include "game/items/row_lookup.h"

namespace ember {
namespace {

constexpr double kBonusCurveLink = 100;

double Bonus(const ParameterDesign& row, int level, int curve_level) {
    if (level <= 0) return 0;
    // A positive default selects the straight line: a default of 50 with 5 a level gives 50 at
    // level 1 and 60 at level 3.
    if (row.value_default > 0) return row.value_default + row.value_level * (level - 1);
    if (row.link_param != kBonusCurveLink) return 0;
    const auto& curve = ChartAssistant::main().parameter_ct_100;
    // The curve scales the row's total; a factor that cannot be found counts as 0.
    return CurveFactor(curve, curve_level, row.link_param_ct).value_or(0) * row.ct_total;
}

}  // namespace

const ParameterRows& ParameterGroup(int group) {
    // An ability refresh asks for hundreds of groups, so the groups are sorted out once for each load.
    static std::uint64_t indexed = 0;
    static std::unordered_map<int, ParameterRows> groups;
    static const ParameterRows none;
    const auto& table = ChartAssistant::main().parameter;
    if (indexed != table.revision()) {
        groups.clear();
        for (const ParameterDesign& row : table) {
            if (row.group > 0) groups[row.group].push_back(&row);
        }
        indexed = table.revision();
    }
    const auto found = groups.find(group);
    return found == groups.end() ? none : found->second;
}

const ParameterDesign& FirstOfGroup(int group) {
    static const ParameterDesign blank;
    const ParameterRows& rows = ParameterGroup(group);
    if (!rows.empty()) return *rows.front();
    if (group > 0) LogMissingRow(ChartAssistant::main().parameter.name(), group);
    return blank;
}

const ParameterDesign* FirstOfType(const ParameterRows& rows, ParameterID type) {
    for (const ParameterDesign* row : rows) {
        if (TypeOf(*row) == type) return row;
    }
    return nullptr;
}

double GrowthBonus(const ParameterDesign& row, int level) {
    return Bonus(row, level, level);
}

double EquipmentBonus(const ParameterDesign& row, int level) {
    const int curve_rows = static_cast<int>(ChartAssistant::main().parameter_ct_100.size());
    // With 500 curve rows, level 620 reads the curve at 500, while a straight line still uses 620.
    return Bonus(row, level, std::min(level, curve_rows));
}

double FlatBonus(int group, ParameterID type) {
    const ParameterDesign* row = FirstOfType(ParameterGroup(group), type);
    return row ? row->value_default : 0;
}

std::string ParameterName(ParameterID type) {
    return Phrase(Format("parameter/{0}/name", static_cast<int>(type)));
}

std::string BonusPattern(AbilityValueType kind) {
    return Phrase(Format("parameter/{0}/kind_lvup", static_cast<int>(kind)));
}

std::string BonusText(AbilityValueType kind, double value) {
    const bool percent = kind == AbilityValueType::plus_percent || kind == AbilityValueType::minus_percent;
    // A percent value of 1250 is passed on as 12.5.
    return Format(BonusPattern(kind), CoinConverter::Convert(percent ? value / 100 : value));
}

}  // namespace ember
