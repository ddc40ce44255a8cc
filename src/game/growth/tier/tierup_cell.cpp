/*
 * Draws one tier ability by its id and sells its next level on a tap. TierAbilityCanRise decides
 * between the price button and the max mark, and RaiseTierAbility tests it again before anything
 * is spent.
 */
#include "engine/canvas/widgets.h"
#include "game/core/util/coin_converter.h"
#include "game/growth/tier/tier_grade.h"
#include "game/growth/tier/tier_texts.h"
#include "game/items/economy/price_label.h"
#include "game/items/tier_items.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {

// One tier ability: its level and bonus, and its next level's price in feathers, or the mark of its cap.
class TierupCell final : public Cell<int> {
    void Initialize() override {
        // The result is not used and the cell does not redraw itself: TierupController refills the
        // list when the user's refreshed event comes.
        subscriptions += OnClick(btn_upgrade, [this] { RaiseTierAbility(item()); });
    }

    void UpdateContent(const int& id) override {
        const TierupAbilityItem* ability = CurrentUser::main().tier_ability.Find(id);
        if (!ability) return;
        img_icon->SetSprite(StatIcon(static_cast<int>(TypeOf(ability->parameter_design()))));
        txt_title->set_text(
            Format("{0} {1}", Phrase("tier/ability/level", ability->level()), ability->GetAbilityName()));
        txt_descript->set_text(ability->GetAbilityText());
        // False at the ability's own cap and also while the grade holds it back, so the max mark
        // can go away again after a higher grade.
        const bool can_rise = TierAbilityCanRise(*ability);
        btn_upgrade->SetVisible(can_rise);
        btn_max->SetActive(!can_rise);
        if (!can_rise) return;
        const Price price = TierAbilityPrice(*ability);
        price_upgrade->Show(price.item, price.amount);
    }

    Field<Image> img_icon{this, "img_icon"};
    Field<Text> txt_title{this, "txt_title"};
    Field<Text> txt_descript{this, "txt_descript"};
    Field<Button> btn_upgrade{this, "btn_upgrade"};
    Field<PriceLabel> price_upgrade{this, "btn_upgrade"};
    Field<Object> btn_max{this, "btn_max"};
};

const ComponentClass<TierupCell> kTierupCell;

}  // namespace ember
