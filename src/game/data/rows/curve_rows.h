#pragma once

#include <optional>
#include <vector>

#include "game/data/columns.h"

namespace ember {

// One level of a curve. Each column is a curve of its own, which other rows pick by a 1-based link.
struct CurveDesign {
    int level = 0;
    std::vector<double> ct;

    // The factor in the linked column; nothing when the row has no such column.
    std::optional<double> Factor(int link) const;
};

// A curve whose factors are in the columns ct1 to ctN.
template <int kFactors>
struct NumberedCurveDesign : CurveDesign {
    static void Columns(auto& row, auto&& column) {
        column("level_id", row.level);
        column(NumberedColumns{"ct", kFactors}, row.ct);
    }
};

using CostumeCTDesign = NumberedCurveDesign<1>;
using SkillCTDesign = NumberedCurveDesign<1>;
using TierupCTDesign = NumberedCurveDesign<1>;
using RirZCTDesign = NumberedCurveDesign<2>;
using ParameterCT100Design = NumberedCurveDesign<6>;
using WorkoutCTDesign = NumberedCurveDesign<31>;

// The cumulative cost factors of one hero level. Unlike every other row, it is cached as a map from column
// index to factor.
struct DefaultCTDesign : CurveDesign {
    static constexpr int kFactors = 7;

    static void Columns(auto& row, auto&& column) {
        column("default_level_id", row.level);
        column(NumberedColumns{"correction", kFactors}, row.ct);
    }
};

}  // namespace ember
