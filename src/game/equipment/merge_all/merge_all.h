// Merges every spare copy of one kind of gear at once: the weapons of both hands, the rings or the pendants.
#pragma once

#include <vector>

#include "game/equipment/gear.h"

namespace ember {

enum class MergeKind { weapons, rings, pendants };

MergeKind MergeKindOf(GearSlot slot);

// Copies of one piece that a merge took.
struct MergeSource {
    Gear gear;
    int taken = 0;
};

// Copies made of one piece, and what they were made of, in the order the sources were merged.
struct MergeResult {
    Gear into;
    int copies = 0;
    std::vector<MergeSource> from;
};

// What a merge of everything would make of each grade's pieces, grade 1 first, for `grades` grades.
std::vector<int> MergeAllCounts(MergeKind kind, int grades);
// Whether merging everything would make anything.
bool CanMergeAll(MergeKind kind);

// One pass over the grades up to `grades`, in ascending order. Every copy is taken before any result is
// granted, so nothing made here is merged again until the next time. The results come by their grade, main
// weapons before sub weapons, and otherwise in the order they were first made. The table is saved in one row
// update, and the pages refreshed.
std::vector<MergeResult> MergeAll(MergeKind kind, int grades);

}  // namespace ember
