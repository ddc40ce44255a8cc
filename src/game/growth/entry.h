// What the other features ask of the growth page.
#pragma once

#include "engine/scene/ref.h"

namespace ember {

class Page;

// For the tab bar. The page opens on the tab that it showed last.
Ref<Page> OpenUpgradePage();

// For the tab bar: the workouts and their income.
Ref<Page> OpenWorkoutPage();
// For the tab bar: the hero's tier and the contests.
Ref<Page> OpenTierPage();
// For the tab bar: the hero's costumes.
Ref<Page> OpenCostumePage();
// For the beginner hint: switches the tab bar to the costumes and shows that costume's page.
void ShowCostume(int costume_id);
// For the tab bar: the mech's parts, stats and costumes. The hangar opens on the tab that it showed last.
Ref<Page> OpenHangarPage();

// The growth page's tabs.
enum class UpgradeTab { information, levelup, art, core, skill };

// Shows that tab of the open growth page. Nothing happens while it is closed, or while the tab is not there.
void ChooseUpgradeTab(UpgradeTab tab);
// Switches the tab bar to the growth page, and shows that tab.
void ShowUpgradeTab(UpgradeTab tab);
// For the workout tour, which asks for the first workout to be bought: whether it can be paid for now. Once
// owned, it asks for nothing more.
bool CanPayFirstWorkout();
// For the costume tour, which asks for the first costume of the grid to be levelled up with cores.
bool CanLevelFirstCostume();
// For the tours of the arts, the core and the skills: whether one art draw, the core's next step, and the
// first skill's learning or next level can be paid for.
bool CanDrawAnArt();
bool CanBuyTheCoreStep();
bool CanRaiseFirstSkill();
// For the skill tour: unfolds the +10 and +100 of the first skill in the open skill list, once it is learnt.
void UnfoldFirstSkill();

// For the beginner hints: switch the tab bar to the tier, and show the grade list once the tier is open, or
// the contests' tab.
void ShowTierUpgrade();
void ShowContests();

}  // namespace ember
