/*
 * Gives the tab bar, the beginner hints and the tours their way into the growth pages without
 * showing them the page classes. The Show functions switch the main tab first and then look for
 * the open page, doing nothing more if it is not there. The Can functions ask the same prices as
 * the purchases and change nothing.
 */
#include "game/growth/entry.h"

#include "game/data/ids/content_id.h"
#include "game/growth/arts/art_draw.h"
#include "game/growth/core/core_steps.h"
#include "game/growth/costumes/costume_page.h"
#include "game/growth/costumes/costume_steps.h"
#include "game/growth/hangar/hangar_page.h"
#include "game/growth/skills/skill_cell.h"
#include "game/growth/skills/skill_steps.h"
#include "game/growth/tier/tier_page.h"
#include "game/growth/upgrade_page.h"
#include "game/growth/workouts/workout_page.h"
#include "game/growth/workouts/workout_purchase.h"
#include "game/hud/entry.h"
#include "game/items/costume_item.h"
#include "game/items/skill_item.h"
#include "game/items/workout_item.h"
#include "game/server/current_user.h"
#include "game/ui/ui_assistant.h"

namespace ember {

Ref<Page> OpenUpgradePage() {
    return OpenPage<UpgradePage>(SafeAreaType::back_safe_area).get();
}

Ref<Page> OpenWorkoutPage() {
    return OpenPage<WorkoutPage>(SafeAreaType::back_safe_area).get();
}

Ref<Page> OpenTierPage() {
    return OpenPage<TierPage>(SafeAreaType::back_safe_area).get();
}

Ref<Page> OpenCostumePage() {
    return OpenPage<CostumePage>(SafeAreaType::back_safe_area).get();
}

// Goes through the grid's own click handler, so a hint selects the costume, opens its page and
// raises the tutorial signal just as a tap does.
void ShowCostume(int costume_id) {
    SwitchMainTab(MainTab::costume);
    if (CostumePage* page = UIAssistant::main().FindOpen<CostumePage>()) {
        page->scroll->OnDescriptClicked(CostumeID{costume_id});
    }
}

Ref<Page> OpenHangarPage() {
    return OpenPage<HangarPage>(SafeAreaType::back_safe_area).get();
}

void ChooseUpgradeTab(UpgradeTab tab) {
    if (UpgradePage* page = UIAssistant::main().FindOpen<UpgradePage>()) page->Choose(tab);
}

void ShowUpgradeTab(UpgradeTab tab) {
    // The switch comes first because ChooseUpgradeTab acts on an open page and otherwise does
    // nothing.
    SwitchMainTab(MainTab::upgrade);
    ChooseUpgradeTab(tab);
}

bool CanPayFirstWorkout() {
    constexpr WorkoutID first = WorkoutID::wo_01;
    // An owned workout counts as payable, so its unlock price is not asked for.
    return CurrentUser::main()[first].retention() || WorkoutUnlockPrice(first).CanBePaid();
}

bool CanLevelFirstCostume() {
    const std::vector<CostumeID> grid = CostumeGrid();
    // Guards the calls to front() below, which need at least one row.
    if (grid.empty()) return false;
    const CostumeItem& costume = CurrentUser::main()[grid.front()];
    // A first costume that is not owned or is at its last level gives false, whatever cores the
    // player has.
    return costume.retention() && !costume.is_max_level() &&
           CostumeLevelPrice(grid.front(), ItemID::core).CanBePaid();
}

bool CanDrawAnArt() {
    return ArtDrawPrice(ArtCategory::art, 1).CanBePaid();
}

bool CanBuyTheCoreStep() {
    // Judges the step that is on offer at the time of the call, so the answer moves on as steps
    // are bought.
    return CanBuyCoreStep(OfferedCoreStep());
}

bool CanRaiseFirstSkill() {
    constexpr SkillID first = SkillID::skill_damage;
    const bool learnt = CurrentUser::main()[first].level() > 0;
    // Level 0 means not learnt, which asks for the unlock price; from level 1 on it is the price
    // of one more level.
    return (learnt ? SkillLevelsPrice(first, 1) : SkillUnlockPrice(first)).CanBePaid();
}

void UnfoldFirstSkill() {
    UpgradePage* page = UIAssistant::main().FindOpen<UpgradePage>();
    if (!page) return;
    for (SkillCell* cell : page->object().GetAllInChildren<SkillCell>()) {
        // Cells are told apart by their index and not by their place among the children, which
        // need not follow the list's order.
        if (cell->index() == 0) cell->UnFold();
    }
}

void ShowTierUpgrade() {
    SwitchMainTab(MainTab::tierup);
    TierPage* page = UIAssistant::main().FindOpen<TierPage>();
    // The page is tested before the unlock, so a closed page ends it. While the tier is locked the
    // tab is still switched, but the grade list stays shut.
    if (page && Project::ContentUnLock(static_cast<int>(ContentID::tierup))) page->ShowGrades();
}

void ShowContests() {
    SwitchMainTab(MainTab::tierup);
    if (TierPage* page = UIAssistant::main().FindOpen<TierPage>()) page->ShowContests();
}

}  // namespace ember
