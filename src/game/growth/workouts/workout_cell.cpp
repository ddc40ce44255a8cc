/*
 * Draws one row of the workout list and sends its clicks to the page. UpdateContent redraws the
 * whole row for a workout id, and Timer then calls ShowIncome over and over to move the bar and
 * the remaining time. A purchase goes through WorkoutPage, which answers true when something was
 * bought, and only then does the row play its bump. Between redraws, a refresh of the user changes
 * nothing but whether the price buttons can be pressed.
 */
#include "game/growth/workouts/workout_cell.h"

#include "game/core/atlas_assistant.h"
#include "game/core/localization_assistant.h"
#include "game/core/util/coin_converter.h"
#include "game/growth/workouts/workout_page.h"
#include "game/growth/workouts/workout_purchase.h"
#include "game/items/workout_item.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<WorkoutCell> kClass;

WorkoutItem& Workout(WorkoutID id) {
    return CurrentUser::main()[id];
}

}  // namespace

void WorkoutCell::Initialize() {
    subscriptions += OnClick(btn_purchase, [this] {
        if (Context<WorkoutPage>().OnPurchaseClicked(item())) clips->Play("bump");
    });
    subscriptions += steps->bought.Subscribe([this](int levels) {
        if (Context<WorkoutPage>().OnUpgradeClicked(item(), levels)) clips->Play("bump");
    });
    subscriptions += CurrentUser::main().refreshed.Subscribe([this] { RefreshInteractable(); });
    slr_workout->set_value(0);
}

// Every branch sets its widgets both ways, because the row may have shown a workout in another
// state before. The icon name pads the id to two digits, so id 7 gives "workout_07".
void WorkoutCell::UpdateContent(const WorkoutID& id) {
    WorkoutItem& workout = Workout(id);
    const bool owned = workout.retention();
    const Sprite* icon = AtlasAssistant::GetIcon(Format("workout_{0:00}", workout.id));
    img_on_icon->set_sprite(icon);
    img_off_icon->set_sprite(icon);
    img_on_icon->SetVisible(owned);
    img_off_icon->SetVisible(!owned);
    txt_level->set_text(owned ? Format("Lv.{0}", workout.level()) : "");
    txt_name->set_text(workout.name());
    // Must be set before ShowSteps, which subtracts it from the profit at a higher level, and
    // before ShowIncome, which prints it.
    profit_ = workout.GetProfit();
    // Forgets the bar of the workout shown before, so that a jump from its value to this one's is
    // not taken for the end of a cycle.
    progress_ = -1;

    // The fold is drawn from this workout's flag before anything else, so that a row that showed another
    // one never keeps its fold.
    steps->Show([id]() -> bool& { return Workout(id).is_opened; });
    btn_max->SetActive(owned && workout.max_level());
    btn_purchase->SetVisible(!owned);
    if (!owned) {
        steps->Hide();
        ShowUnlock();
    } else if (workout.max_level()) {
        steps->Hide();
    } else {
        ShowSteps();
    }
    ShowIncome();
}

void WorkoutCell::ShowSteps() {
    const WorkoutItem& workout = Workout(item());
    for (size_t i = 0; i < FoldingSteps::kSteps.size(); ++i) {
        const int levels = FoldingSteps::kSteps[i];
        // WorkoutStep stops at the last level, so at level 95 of 100 a step of 10 gives the target
        // 100, and the gain and the price both cover five levels.
        const int target = workout.level() + WorkoutStep(item(), levels);
        const Price price = WorkoutLevelsPrice(item(), levels);
        StepButton& button = steps->button(i);
        button.txt_descript->set_text(Format("{0}" + Phrase("UI/Spec_up/skill/lvup_btn") + " (+{1})", levels,
                                             CoinConverter::Convert(workout.GetProfit(target) - profit_)));
        button.price->Show(price.item, price.amount);
        button.self->set_interactable(price.CanBePaid());
    }
}

void WorkoutCell::ShowUnlock() {
    const Price price = WorkoutUnlockPrice(item());
    purchase_price->Show(price.item, price.amount);
    btn_purchase->set_interactable(price.CanBePaid());
}

void WorkoutCell::RefreshInteractable() {
    if (!object().active()) return;
    const WorkoutItem& workout = Workout(item());
    // At the last level neither the unlock button nor the steps are shown, so there is no price to
    // check.
    if (workout.max_level()) return;
    if (!workout.retention()) {
        btn_purchase->set_interactable(WorkoutUnlockPrice(item()).CanBePaid());
        return;
    }
    for (size_t i = 0; i < FoldingSteps::kSteps.size(); ++i) {
        steps->button(i).self->set_interactable(
            WorkoutLevelsPrice(item(), FoldingSteps::kSteps[i]).CanBePaid());
    }
}

Routine WorkoutCell::Timer() {
    while (true) {
        // The wait comes first because UpdateContent has already drawn the income once.
        co_await Seconds(kTimerSeconds);
        ShowIncome();
    }
}

void WorkoutCell::ShowIncome() {
    const WorkoutItem& workout = Workout(item());
    if (!workout.retention()) {
        slr_workout->set_value(0);
        txt_profit->set_text("");
        coin->SetActive(false);
        txt_time->set_text("...");
        return;
    }
    const double progress = workout.schedule.GetProgression();
    // The cycle has just ended and paid.
    if (progress_ >= 0.5 && progress < progress_ - 0.5) clips->Play("paid");
    progress_ = progress;
    slr_workout->set_value(progress);
    txt_time->set_text(workout.schedule.GetTimer());
    txt_profit->set_text(CoinConverter::Convert(profit_));
    coin->SetActive(true);
}

}  // namespace ember
