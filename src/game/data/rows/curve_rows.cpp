/*
 * Turns a 1-based link into a vector index: link 1 reads ct[0].
 */
#include "game/data/rows/curve_rows.h"

namespace ember {

std::optional<double> CurveDesign::Factor(int link) const {
    if (link < 1 || link > std::ssize(ct)) return std::nullopt;
    return ct[link - 1];
}

}  // namespace ember
