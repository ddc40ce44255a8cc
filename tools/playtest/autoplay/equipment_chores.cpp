/*
 * Drives the equipment page through two passes, first the bulk merges and then the mastery grades.
 * Each pass asks the game's own rules whether a kind has anything to do before it touches the
 * screen, and reaches the tab it needs through OpenTab. A kind whose buttons cannot be tapped is
 * skipped for this call, and the pass goes on to the next.
 */
#include "tools/playtest/autoplay/equipment_chores.h"

#include <array>

#include "game/equipment/mastery/proficiency_page.h"
#include "game/equipment/merge_all/merge_all.h"
#include "tools/playtest/paths.h"

namespace ember::playtest {
namespace {

struct MergeTab {
    MergeKind kind;
    const char* tab;
};

constexpr std::array kMergeTabs{MergeTab{MergeKind::weapons, "EquipmentPage/tab_left"},
                                MergeTab{MergeKind::rings, "EquipmentPage/tab_ring"},
                                MergeTab{MergeKind::pendants, "EquipmentPage/tab_pendant"}};
// Indexed by the value of Mastery::Kind in GradeUp, so the order must match that enum.
constexpr std::array kLadderButtons{"EquipmentPage/wp_proficiency/btn_gradeup",
                                    "EquipmentPage/ring_proficiency/btn_gradeup",
                                    "EquipmentPage/pendant_proficiency/btn_gradeup"};

}  // namespace

void EquipmentChores::MergeAndMaster() {
    MergeAll();
    GradeUp();
}

// Taps the menu only when the page is not already showing, and looks again afterwards because that
// tap may fail.
bool EquipmentChores::OpenTab(const char* tab) {
    if (!Hands::Sees("EquipmentPage")) hands_.Tap("MainMenu/tab_equipment");
    return Hands::Sees("EquipmentPage") && hands_.Tap(tab);
}

void EquipmentChores::MergeAll() {
    for (const MergeTab& merge : kMergeTabs) {
        if (!CanMergeAll(merge.kind) || !OpenTab(merge.tab)) continue;
        if (!hands_.Tap("EquipmentPage/btn_all_decompose") ||
            !hands_.Await("DecomposeDescriptPage/btn_decompose"))
            continue;
        hands_.Tap("DecomposeDescriptPage/btn_decompose");
        hands_.Await("MergeResultPage/btn_close");
        hands_.ReturnTo("EquipmentPage");
    }
}

void EquipmentChores::GradeUp() {
    for (const Mastery::Kind kind : Mastery::kKinds) {
        const Mastery mastery = Mastery::Of(kind);
        if (!mastery.IsReady() || !OpenTab("EquipmentPage/tab_mastery")) continue;
        if (!hands_.Tap(kLadderButtons[static_cast<size_t>(kind)]) || !hands_.Await("ProficiencyPage"))
            continue;
        // The list opens at the grade reached, so the next one is in view.
        for (const Object* cell : FindShown("ProficiencyPage/ProficiencyCell")) {
            // With grade 3 reached, only the cell of grade 4 is tapped; the loop then ends, so
            // cells found before the tap are not used after it.
            if (cell->Get<ProficiencyCell>()->item().grade != mastery.grade + 1) continue;
            const Object* button = cell->Find("btn_proficiency");
            if (button && hands_.Tap(*button)) hands_.Await("ProficiencyResultPage");
            break;
        }
        hands_.ReturnTo("EquipmentPage");
    }
}

}  // namespace ember::playtest
