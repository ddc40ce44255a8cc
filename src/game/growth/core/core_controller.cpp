/*
 * Shows the core's level, attack and HP with the one step on offer, and buys that step on a tap.
 * Refresh redraws everything when the user changes, while LookAgain only renews the red dot and
 * the buttons every 1.5 seconds. Offers, prices and growth come from the core step functions, so
 * the rules are not repeated here.
 */
#include "game/growth/core/core_controller.h"

#include <algorithm>

#include "game/battle/effects/particle_effect.h"
#include "game/battle/on_field.h"
#include "game/core/pool_assistant.h"
#include "game/core/util/coin_converter.h"
#include "game/items/ability_assistant.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<CoreStepButton> kButton;
const ComponentClass<CoreController> kClass;

constexpr double kRedDotSeconds = 1.5;

std::string Gain(double after, double now) {
    return Format("+{0}", CoinConverter::Convert(after - now));
}

}  // namespace

void CoreStepButton::Show(CoreStep step) {
    // CoreStep::max stands for no step at all, so this gives the present values that the gains are
    // measured against.
    const CoreGrowth now = CoreGrowthAfter(CoreStep::max);
    const CoreGrowth after = CoreGrowthAfter(step);
    txt_attack->set_text(Gain(after.attack, now.attack));
    txt_hp->set_text(Gain(after.hp, now.hp));
    const std::vector<Price> prices = CoreStepPrices(step);
    // A level has one price, a limit break two and the last level none, so the size is tested
    // before each index.
    if (!prices.empty()) price_01->Show(prices[0].item, prices[0].amount);
    if (price_02 && prices.size() > 1) price_02->Show(prices[1].item, prices[1].amount);
}

void CoreController::OnEnable() {
    disposer += btn_levelup->self->clicked.Subscribe([this] { OnClickStep(CoreStep::levelup); });
    disposer += btn_maxup->self->clicked.Subscribe([this] { OnClickStep(CoreStep::maxup); });
    disposer += CurrentUser::main().refreshed.Subscribe([this] { Refresh(); });
    // Starting from zero makes the gauge sweep its whole way each time the tab is enabled; after a
    // purchase it moves on from where it stands.
    img_gauge->fill_amount = 0;
    FillGauge();
    Refresh();
    doll_.Show(*rir);
    Restart(look_again_, LookAgain());
}

void CoreController::OnDisable() {
    disposer.Clear();
    doll_.Hide();
}

void CoreController::Refresh() {
    const CurrentUser& user = CurrentUser::main();
    const int last = CoreMaxLevel();
    const CoreGrowth now = CoreGrowthAfter(CoreStep::max);
    txt_core_count->set_text(Format("{0}/{1}", user.core_level(), last));
    txt_current_level->set_text(Format("+{0}", user.core_level()));
    txt_next_level->set_text(Format("+{0}", std::min(user.core_level() + 1, last)));
    txt_attack->set_text(CoinConverter::Convert(now.attack));
    txt_hp->set_text(CoinConverter::Convert(now.hp));

    const CoreStep step = OfferedCoreStep();
    core_level->SetActive(step != CoreStep::max);
    core_max->SetActive(step == CoreStep::max);
    btn_core_max->SetActive(step == CoreStep::max);
    btn_levelup->SetVisible(step == CoreStep::levelup);
    btn_maxup->SetVisible(step == CoreStep::maxup);
    // Only the button on offer is filled in; the other is hidden and keeps its older texts.
    if (step != CoreStep::max) (step == CoreStep::levelup ? btn_levelup : btn_maxup)->Show(step);
    RefreshRedDot();
}

void CoreController::RefreshRedDot() {
    const CoreStep step = OfferedCoreStep();
    btn_levelup->self->set_interactable(step != CoreStep::max);
    btn_maxup->self->set_interactable(step != CoreStep::max);
    dot_core->SetActive(CanBuyCoreStep(step));
}

Routine CoreController::LookAgain() {
    // The loop ends at the last level, where no step is left that could become payable.
    while (OfferedCoreStep() != CoreStep::max) {
        co_await Seconds(kRedDotSeconds);
        RefreshRedDot();
    }
}

void CoreController::OnClickStep(CoreStep step) {
    // A refused purchase ends here, so the gauge, the effect and the cheer follow only a level
    // that was really raised.
    if (!BuyCoreStep(step)) return;
    FillGauge();
    if (rir) ParticleEffect::Show("ElectricityBall", rir->WorldPosition(), &*rir);
    doll_.Cheer();
}

void CoreController::FillGauge() {
    const int last = CoreMaxLevel();
    const double from = img_gauge->fill_amount;
    // A chart without levels beyond the first counts as full, which also avoids dividing by zero.
    const double to = last > 0 ? static_cast<double>(CurrentUser::main().core_level()) / last : 1;
    tweener_.Stop();
    // The time equals the distance: from 0.25 to 0.75 takes half a second. A target below the
    // present fill would give a negative time, so it is held at zero.
    tweener_ =
        TweenValue<double>(*this, from, to, {.seconds = std::max(0.0, to - from), .ease = Ease::out_quint},
                           [this](double fill) { img_gauge->fill_amount = fill; });
}

}  // namespace ember
