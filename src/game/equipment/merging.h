// Spare copies of a weapon, ring or pendant become copies of the piece that its row names: each `mix_count`
// spare copies make one. The held copy is never merged. The merge tabs of the detail page and merge-all
// share this.
#pragma once

#include <optional>

#include "game/equipment/gear.h"

namespace ember {

struct Merged {
    Gear into;
    int copies = 0;
    // The player had no copy of `into` before.
    bool was_new = false;
};

// The piece that the gear merges into, if its row names one that has a row of its own.
std::optional<Gear> MergeTarget(const Gear& gear);
// How many merges the spare copies allow now; 0 for a piece that merges into nothing.
int MergesAvailable(const Gear& gear);
// Merges `merges` times, or as often as the spare copies allow if that is fewer, in one change. Nothing
// happens when not one merge can be made.
std::optional<Merged> MergeCopies(const Gear& gear, int merges);
// The two halves of a merge, for merging many pieces at once before any result is granted: the first takes
// the spare copies and says what they make (with `was_new` not yet known), the second grants that and tells
// whether the piece is new. Copies saturate. Both belong inside one change.
std::optional<Merged> TakeCopiesToMerge(const Gear& gear, int merges);
bool AddMergedCopies(const Gear& into, int copies);

}  // namespace ember
