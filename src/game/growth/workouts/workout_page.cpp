/*
 * Lists all workouts and carries their purchases from the rows to the purchase functions. After a
 * success the list is refreshed, so that level, price and buttons are drawn from the changed
 * workout; a refusal leaves it as it is.
 */
#include "game/growth/workouts/workout_page.h"

#include <algorithm>
#include <vector>

#include "base/enum_names.h"
#include "game/growth/workouts/workout_cell.h"
#include "game/growth/workouts/workout_purchase.h"
#include "game/items/workout_item.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<WorkoutPage> kClass;

std::vector<WorkoutID> AllWorkouts() {
    std::vector<WorkoutID> all;
    for (const auto& [id, name] : EnumNames(WorkoutID{})) all.push_back(id);
    // Sorted so that the rows follow the ids, whatever order the names come in.
    std::ranges::sort(all);
    return all;
}

}  // namespace

void WorkoutPage::Bind() {
    expander->Collapse();
    expander->Offer(true);
    disposer += expander->resized.Subscribe([this] { scroll->Refresh(); });
}

void WorkoutPage::Unbind() {
    Page::Unbind();
    FoldAll();
    expander->Collapse();
}

void WorkoutPage::Open() {
    Page::Open();
    SetupScroll();
}

void WorkoutPage::SetupScroll() {
    scroll->SetItems(AllWorkouts());
}

// Folding the cells reaches only the rows that exist now. The flags must be cleared as well,
// because a row takes its fold from its workout's flag when it is next drawn.
void WorkoutPage::FoldAll() {
    for (WorkoutCell* cell : scroll->object().GetAllInChildren<WorkoutCell>()) cell->Fold();
    for (WorkoutItem& workout : CurrentUser::main().workout_inventory) workout.is_opened = false;
}

bool WorkoutPage::OnPurchaseClicked(WorkoutID id) {
    if (!UnlockWorkout(id)) return false;
    scroll->Refresh();
    return true;
}

bool WorkoutPage::OnUpgradeClicked(WorkoutID id, int levels) {
    if (!LevelUpWorkout(id, levels)) return false;
    scroll->Refresh();
    return true;
}

}  // namespace ember
