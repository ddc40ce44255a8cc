/*
 * Merges everything of one kind inside a single Commit and reports what was made of what. MergeAll
 * takes copies grade by grade through TakeCopiesToMerge, gathers the outcome by the piece made,
 * and only then grants it through AddMergedCopies. MergeAllCounts goes over the same pieces
 * without taking any, which gives the preview its numbers.
 */
#include "game/equipment/merge_all/merge_all.h"

#include <algorithm>
#include <limits>

#include "game/equipment/merging.h"
#include "game/items/economy/change.h"
#include "game/items/equipment_item.h"
#include "game/items/quest_assistant.h"

namespace ember {
namespace {

std::vector<GearSlot> SlotsOf(MergeKind kind) {
    switch (kind) {
        case MergeKind::weapons:
            return {GearSlot::left_weapon, GearSlot::right_weapon};
        case MergeKind::rings:
            return {GearSlot::ring};
        case MergeKind::pendants:
            return {GearSlot::pendant};
    }
    return {};
}

// The pieces of the grade that can merge now, in the order of the player's records.
std::vector<Gear> MergeableOf(MergeKind kind, int grade) {
    std::vector<Gear> all;
    for (const GearSlot slot : SlotsOf(kind)) {
        for (const Gear& gear : Gear::AllFor(slot)) {
            if (gear.grade() == grade && gear.CanMerge()) all.push_back(gear);
        }
    }
    // Weapons are gathered one hand after the other, so without this sort the left hand's pieces
    // would all come first.
    std::ranges::stable_sort(all, {}, &Gear::id);
    return all;
}

// Sources that make the same piece share one result. If one source makes 2 copies and another 3,
// the result holds 5 copies and two entries in `from`; 3 merges at a mix count of 4 are noted as
// 12 copies taken.
void Count(std::vector<MergeResult>& results, const Gear& source, const Merged& merged) {
    auto found = std::ranges::find(results, merged.into.id, [](const MergeResult& r) { return r.into.id; });
    if (found == results.end()) {
        found = results.insert(results.end(), {merged.into, 0, {}});
    }
    found->copies = static_cast<int>(std::min<long long>(
        static_cast<long long>(found->copies) + merged.copies, std::numeric_limits<int>::max()));
    // Within the spare copies that were there, so the product fits.
    found->from.push_back({source, merged.copies * source.mix_count()});
}

// The daily quest is given copies and the other two are given pieces: a first-time main weapon
// made 5 times passes 5 to the one and 1 to the other.
void CountWeaponQuests(const std::vector<MergeResult>& results, int new_main, int new_sub) {
    long long copies = 0;
    for (const MergeResult& result : results) copies += result.copies;
    QuestAssistant::Refresh(static_cast<int>(std::min<long long>(copies, std::numeric_limits<int>::max())),
                            {QuestID::daily_weapon_decompose});
    if (new_main > 0) QuestAssistant::Refresh(new_main, {QuestID::get_new_main_weapon});
    if (new_sub > 0) QuestAssistant::Refresh(new_sub, {QuestID::get_new_sub_weapon});
}

}  // namespace

MergeKind MergeKindOf(GearSlot slot) {
    switch (slot) {
        case GearSlot::left_weapon:
        case GearSlot::right_weapon:
            return MergeKind::weapons;
        case GearSlot::ring:
            return MergeKind::rings;
        case GearSlot::pendant:
            return MergeKind::pendants;
    }
    return MergeKind::weapons;
}

// Each count belongs to the grade of the pieces used up, not of those made. Two pieces that allow
// 2 merges and 1 merge put 3 in their grade's place.
std::vector<int> MergeAllCounts(MergeKind kind, int grades) {
    std::vector<int> counts;
    for (int grade = 1; grade <= grades; ++grade) {
        long long made = 0;
        for (const Gear& gear : MergeableOf(kind, grade)) made += MergesAvailable(gear);
        counts.push_back(static_cast<int>(std::min<long long>(made, std::numeric_limits<int>::max())));
    }
    return counts;
}

// Takes no limit on grades, unlike the functions beside it, and stops at the first piece that can
// merge.
bool CanMergeAll(MergeKind kind) {
    return std::ranges::any_of(SlotsOf(kind), [](GearSlot slot) {
        return std::ranges::any_of(Gear::AllFor(slot), &Gear::CanMerge);
    });
}

std::vector<MergeResult> MergeAll(MergeKind kind, int grades) {
    const bool weapons = kind == MergeKind::weapons;
    std::vector<MergeResult> results;
    int new_main = 0;
    int new_sub = 0;
    // The lambda fills `results` and both counters by reference, so they mean something only after
    // Commit has run it.
    Commit({.apply = [&] {
        for (int grade = 1; grade <= grades; ++grade) {
            // Listed before any is taken, so the records are not touched while they are read.
            for (const Gear& gear : MergeableOf(kind, grade)) {
                const std::optional<Merged> merged = TakeCopiesToMerge(gear, MergesAvailable(gear));
                if (!merged) continue;
                Count(results, gear, *merged);
                if (weapons) QuestAssistant::Refresh(merged->copies, NewbieType::decompose_weapon, gear.id);
            }
        }
        std::ranges::stable_sort(results, [](const MergeResult& a, const MergeResult& b) {
            return std::pair(a.into.grade(), a.into.slot) < std::pair(b.into.grade(), b.into.slot);
        });
        for (const MergeResult& result : results) {
            // True for a piece that was not held before. Count has already folded repeats
            // together, so a new piece adds one here however many copies were made.
            if (!AddMergedCopies(result.into, result.copies)) continue;
            // Rings and pendants land in `new_main` too, but the counters are read only for
            // weapons.
            ++(result.into.slot == GearSlot::right_weapon ? new_sub : new_main);
        }
    }});
    if (weapons) CountWeaponQuests(results, new_main, new_sub);
    return results;
}

}  // namespace ember
