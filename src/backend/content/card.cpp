/*
 * Splits a table into prize rows and a running sum of their weights, filled in step so that one
 * index serves both; a draw is then a binary search over the sums.
 */
#include "backend/content/card.h"

#include <algorithm>
#include <stdexcept>

#include "base/numbers.h"

namespace ember::backend {

Card::Card(CsvTable table) {
    const std::size_t column = table.ColumnIndex("weight");
    prizes_.header = std::move(table.header);
    prizes_.header.erase(prizes_.header.begin() + column);

    double total = 0;
    for (auto& row : table.rows) {
        const double weight = Parse<double>(row[column]);
        if (weight < 0) throw std::runtime_error("a weight is negative");
        if (weight == 0) continue;
        total += weight;
        running_weights_.push_back(total);
        row.erase(row.begin() + column);
        prizes_.rows.push_back(std::move(row));
    }
    if (prizes_.rows.empty()) throw std::runtime_error("no row has any weight");
}

const std::vector<std::string>& Card::Draw(Random& random) const {
    const double roll = random.Real(0, running_weights_.back());
    // Weights 1, 0 and 3 give sums 1 and 4: a roll of 0.5 takes row 0, and a roll of 1 takes row
    // 1. With the last sum left out of the search, a roll equal to the total still lands on the
    // last row.
    const auto hit = std::upper_bound(running_weights_.begin(), running_weights_.end() - 1, roll);
    return prizes_.rows[hit - running_weights_.begin()];
}

}  // namespace ember::backend
