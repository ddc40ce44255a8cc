/*
 * Draws a button that sells a fixed batch of levels, showing either its price or the level cap.
 */
#include "game/growth/hero/levelup_button.h"

#include "engine/scene/template_node.h"
#include "game/growth/hero/hero_levels.h"
#include "game/items/ability_assistant.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<LevelupButton> kClass;

}  // namespace

void LevelupButton::OnLoad(const TemplateNode& node) {
    // A template that gives no number sells one level.
    levels_ = node.Integer("levels", 1);
}

void LevelupButton::Refresh() {
    txt_label->set_text(Phrase("growth/buy_levels", levels_));
    self->set_interactable(CanBuyHeroLevels(levels_));
    // With a cap of 100 at level 95, a batch of 10 names the cap and has no shortage to cover,
    // while a batch of 1 still shows its price.
    if (HeroLevelsFitCap(levels_)) {
        const Price cost = HeroLevelsPrice(levels_);
        price->Show(cost.item, cost.amount);
        btn_short->Cover(cost);
    } else {
        price->ShowText(Phrase("growth/level_cap", AbilityAssistant::main().max_level()));
        btn_short->Cover(std::nullopt);
    }
}

}  // namespace ember
