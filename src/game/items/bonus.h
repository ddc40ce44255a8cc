// How a parameter row becomes a bonus, and how a bonus is shown.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "game/data/ids/parameter_id.h"
#include "game/data/rows/parameter_rows.h"

namespace ember {

// Rates and chances count in ten-thousandths. Nothing clamps them: a decrease above 10000 is a negative
// factor.
inline constexpr double kRateUnit = 10000;

constexpr double RateUp(double rate) {
    return (rate + kRateUnit) / kRateUnit;
}

constexpr double RateDown(double decrease) {
    return (kRateUnit - decrease) / kRateUnit;
}

// A base value plus the whole part of a bonus.
inline int AddWhole(int base, double bonus) {
    return Saturate(base + std::trunc(bonus));
}

// A parameter row's `value_kind`.
enum class AbilityValueType : std::int32_t {
    plus = 1,
    plus_percent = 2,
    plus_second = 3,
    minus = 4,
    minus_percent = 5,
    minus_second = 6,
};

inline ParameterID TypeOf(const ParameterDesign& row) {
    return static_cast<ParameterID>(row.parameter_type);
}

inline AbilityValueType KindOf(const ParameterDesign& row) {
    return static_cast<AbilityValueType>(row.value_kind);
}

using ParameterRows = std::vector<const ParameterDesign*>;

// The rows of a link group, in table order. A link of 0 or less has none.
const ParameterRows& ParameterGroup(int group);
// The group's first row; a row of zeros when it has none.
const ParameterDesign& FirstOfGroup(int group);
// Null when no row has the type.
const ParameterDesign* FirstOfType(const ParameterRows& rows, ParameterID type);

// The bonus at a level: a straight line, or the bonus curve. Equipment stays on the curve's last row once its
// level runs past it.
double GrowthBonus(const ParameterDesign& row, int level);
double EquipmentBonus(const ParameterDesign& row, int level);
// The bonus of a grade, which has no level.
double FlatBonus(int group, ParameterID type);

std::string ParameterName(ParameterID type);
// The phrase of a value kind, with one placeholder for the value.
std::string BonusPattern(AbilityValueType kind);
// Such as "+12.5%": the percent kinds are divided by 100.
std::string BonusText(AbilityValueType kind, double value);

}  // namespace ember
