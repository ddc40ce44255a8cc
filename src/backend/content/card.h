#pragma once

#include <string>
#include <vector>

#include "base/csv.h"
#include "base/random.h"

namespace ember::backend {

// A probability card: rows that are drawn in proportion to their "weight" column.
class Card {
public:
    // Throws when a weight is unreadable or negative, or when nothing could be drawn.
    explicit Card(CsvTable table);

    // The rows without their weights, which stay on the service.
    const CsvTable& prizes() const { return prizes_; }
    const std::vector<std::string>& Draw(Random& random) const;

private:
    CsvTable prizes_;
    std::vector<double> running_weights_;
};

}  // namespace ember::backend
