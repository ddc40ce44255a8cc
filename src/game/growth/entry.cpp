#include "game/growth/entry.h"

#include "game/data/ids/content_id.h"
#include "game/growth/costumes/costume_page.h"
#include "game/growth/hangar/hangar_page.h"
#include "game/growth/skills/skill_cell.h"
#include "game/growth/tier/tier_page.h"
#include "game/growth/upgrade_page.h"
#include "game/growth/workouts/workout_page.h"
#include "game/hud/entry.h"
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
    SwitchMainTab(MainTab::upgrade);
    ChooseUpgradeTab(tab);
}

void UnfoldFirstSkill() {
    UpgradePage* page = UIAssistant::main().FindOpen<UpgradePage>();
    if (!page) return;
    for (SkillCell* cell : page->object().GetAllInChildren<SkillCell>()) {
        if (cell->index() == 0) cell->UnFold();
    }
}

void ShowTierUpgrade() {
    SwitchMainTab(MainTab::tierup);
    TierPage* page = UIAssistant::main().FindOpen<TierPage>();
    if (page && Project::ContentUnLock(static_cast<int>(ContentID::tierup))) page->ShowGrades();
}

void ShowContests() {
    SwitchMainTab(MainTab::tierup);
    if (TierPage* page = UIAssistant::main().FindOpen<TierPage>()) page->ShowContests();
}

}  // namespace ember
