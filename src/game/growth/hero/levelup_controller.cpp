/*
 * Runs the tab where hero levels are bought. Each LevelupButton under buttons reports its own
 * batch size to OnClickLevelup, which buys through BuyHeroLevels and then plays the effects. The
 * numbers are redrawn by the ItemCounter refresh signal, not by the click. The doll is shown and
 * hidden together with the tab.
 */
#include "game/growth/hero/levelup_controller.h"

#include "game/battle/effects/particle_effect.h"
#include "game/battle/on_field.h"
#include "game/core/pool_assistant.h"
#include "game/core/util/coin_converter.h"
#include "game/growth/hero/hero_levels.h"
#include "game/growth/hero/levelup_button.h"
#include "game/items/ability_assistant.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

const ComponentClass<LevelupController> kClass;

void ShowGrowth(Text& current, Text& gain, double now, double next) {
    current.set_text(CoinConverter::Convert(now));
    // The difference is taken before it is made into text, so 1500 and 1650 give +150 whatever
    // short form the two values have.
    gain.set_text(Format("+{0}", CoinConverter::Convert(next - now)));
}

}  // namespace

void LevelupController::OnEnable() {
    for (LevelupButton* button : buttons->GetAllInChildren<LevelupButton>()) {
        disposer += button->self->clicked.Subscribe([this, button] { OnClickLevelup(button->levels()); });
    }
    disposer += ItemCounter::refresh.Subscribe([this] { Refresh(); });
    Refresh();
    doll_.Show(*rir_parent);
}

void LevelupController::OnDisable() {
    disposer.Clear();
    doll_.Hide();
}

void LevelupController::Refresh() {
    const CurrentUser& user = CurrentUser::main();
    const AbilityAssistant& ability = AbilityAssistant::main();
    txt_rir_level->set_text(Format("{0}   {1}", Phrase("UI/Spec_up/lvup/lv_default"), user.rir_level()));
    txt_contents_level->set_text(
        Format("{0}   (+{1})", Phrase("UI/Spec_up/lvup/lv_contents"), ability.content_level));

    // The bought level and the content level are shown apart above, but attack and HP are worked
    // out from the total level.
    const int level = user.total_rir_level();
    ShowGrowth(*txt_current_attack, *txt_next_attack, ability.GetDefaultAttack(level),
               ability.GetDefaultAttack(level + 1));
    ShowGrowth(*txt_current_hp, *txt_next_hp, ability.GetDefaultHP(level), ability.GetDefaultHP(level + 1));
    for (LevelupButton* button : buttons->GetAllInChildren<LevelupButton>()) button->Refresh();
}

void LevelupController::OnClickLevelup(int levels) {
    // A refused purchase leaves without any effect, so the cheer always stands for levels really
    // gained.
    if (!BuyHeroLevels(levels)) return;
    if (rir_parent) ParticleEffect::Show("LevelupEffect", rir_parent->WorldPosition(), &*rir_parent);
    // Stopping first lets the clip begin anew when the next purchase comes while it is still
    // playing.
    numbers->Stop();
    numbers->Play("bump");
    doll_.Cheer();
}

}  // namespace ember
