/*
 * Draws a grade's row by comparing it with the grade held: rows up to it are marked complete, the
 * next one gets the bright card, and rows ahead show a price and a button. A tap is passed to the
 * TierUpgradePage around the list, which makes the purchase through RaiseTierGrade. The cell
 * itself changes no user data.
 */
#include "engine/canvas/widgets.h"
#include "game/core/util/coin_converter.h"
#include "game/data/chart_assistant.h"
#include "game/growth/tier/tier_grade.h"
#include "game/growth/tier/tier_texts.h"
#include "game/growth/tier/tier_upgrade_page.h"
#include "game/items/economy/price_label.h"
#include "game/items/tier_items.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {

// One grade of the list: its badge, its two bonuses, its conditions, and its price while it is ahead.
class TierUpgradeCell final : public Cell<int> {
    void Initialize() override {
        subscriptions += OnClick(btn_tierup, [this] { Context<TierUpgradePage>().OnTierupClicked(item()); });
    }

    void UpdateContent(const int& grade) override {
        const int held = CurrentUser::main().tier().grade();
        const TierupDesign* row = ChartAssistant::main().tierup.Find(grade);
        // A grade without a row in the chart leaves the cell as it was.
        if (!row) return;
        effect->SetSprite(Format("tier_grade_{0}", grade));
        txt_name->set_text(Phrase(Format("tier/{0}/name", grade)));
        attack->set_text(TierBonusText(grade, ParameterID::tier_attack));
        hp->set_text(TierBonusText(grade, ParameterID::tier_hp));
        // With grade 3 held, the two marks stay off up to grade 4 and are on from grade 5.
        img_attack_disable->SetActive(grade > held + 1);
        img_hp_disable->SetActive(grade > held + 1);
        ShowTierConditions(*row, *txt_condition_stage_title, *txt_condition_stage, *txt_condition_level);

        btn_tierup->SetVisible(grade > held);
        txt_complete->SetActive(grade <= held);
        card->SetSprite(grade == held + 1 ? "ui_card_bright" : "ui_card");
        if (grade > held) {
            // The button can be live on a row beyond the next one if that row's conditions are
            // met; RaiseTierGrade then turns the tap down. The conditions tested here are the ones
            // ShowTierConditions colours, so a change to either must be made in both places.
            price->Show(ItemID::medal, row->goods_count);
            // The medals are not looked at here: a tap says when they are short.
            btn_tierup->set_interactable(CurrentUser::main().real_stage() >= row->condition_stage &&
                                         TierAbilityLevels() >= row->condition_level);
        }
        img_arrow->SetActive(grade != TierupItem::max_grade());
    }

    Field<Image> card{this, ""};
    Field<Image> effect{this, "effect"};
    Field<Text> txt_name{this, "txt_name"};
    Field<Text> attack{this, "attack"};
    Field<Text> hp{this, "hp"};
    Field<Object> img_attack_disable{this, "img_attack_disable"};
    Field<Object> img_hp_disable{this, "img_hp_disable"};
    Field<Text> txt_condition_stage_title{this, "txt_condition_stage_title"};
    Field<Text> txt_condition_stage{this, "txt_condition_stage"};
    Field<Text> txt_condition_level{this, "txt_condition_level"};
    Field<Button> btn_tierup{this, "btn_tierup"};
    // Looked up by the same name as the button, so the price is shown on the button itself.
    Field<PriceLabel> price{this, "btn_tierup"};
    Field<Object> txt_complete{this, "txt_complete"};
    Field<Object> img_arrow{this, "img_arrow"};
};

const ComponentClass<TierUpgradeCell> kTierUpgradeCell;

}  // namespace ember
