// Table lookups for the item models. A hole in a table must not stop the game, and must not give anything
// away: it is logged once, its bonus is 0 and its price cannot be paid.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "game/data/chart_table.h"

namespace ember {

inline constexpr double kUnaffordable = std::numeric_limits<double>::max();
// How far a curve price may stray from a whole number and still be taken for one.
inline constexpr double kCurveNoise = 1e-9;

void LogMissingRow(std::string_view chart, int key);

// Null when the row is missing.
template <class Design>
const Design* ExpectRow(const ChartTable<Design>& table, int key) {
    const Design* row = table.Find(key);
    if (!row) LogMissingRow(table.name(), key);
    return row;
}

// A row of zeros stands in for a missing one: it links to nothing and has no levels.
template <class Design>
const Design& RowOrBlank(const ChartTable<Design>& table, int key) {
    static const Design blank{};
    const Design* row = ExpectRow(table, key);
    return row ? *row : blank;
}

// A curve's factor at `level` in its 1-based `column`.
template <class Curve>
std::optional<double> CurveFactor(const ChartTable<Curve>& curve, int level, int column) {
    const Curve* row = curve.Find(level);
    const std::optional<double> factor = row ? row->Factor(column) : std::nullopt;
    if (!factor) LogMissingRow(curve.name(), level);
    return factor;
}

// The price of going from one level to another, where `scale` times the curve is the total paid so far.
template <class Curve>
double CurvePrice(const ChartTable<Curve>& curve, int column, double scale, int start_level, int last_level) {
    const auto factor = [&](int level) { return level < 1 ? 0.0 : CurveFactor(curve, level, column); };
    const std::optional<double> start = factor(start_level);
    const std::optional<double> last = factor(last_level);
    if (!start || !last) return kUnaffordable;
    const double price = *last * scale - *start * scale;
    if (price <= 0) return 0;
    // The curves are decimal fractions, which a double holds only nearly: a price that should be whole comes
    // out a hair above or below, so that exactly the amount shown would not pay it, and leaves a speck
    // behind.
    const double whole = std::round(price);
    return std::abs(price - whole) <= kCurveNoise * std::max(1.0, price) ? whole : price;
}

}  // namespace ember
