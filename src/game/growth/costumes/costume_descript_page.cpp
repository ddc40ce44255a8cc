/*
 * Draws the detail page of the costume that CostumeCell::selected holds, so that id has to be set
 * before the page opens. PreBind makes the first drawing, and the refresh signals of the player
 * and of the language repeat it from scratch. Clicks go to WearCostume and LevelUpCostume, which
 * check ownership and price again themselves.
 */
#include "game/growth/costumes/costume_descript_page.h"

#include <algorithm>

#include "game/core/atlas_assistant.h"
#include "game/core/localization_assistant.h"
#include "game/core/util/coin_converter.h"
#include "game/growth/costumes/costume_cell.h"
#include "game/growth/costumes/costume_steps.h"
#include "game/items/costume_item.h"
#include "game/server/current_user.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

const ComponentClass<CostumeDescriptPage> kClass;

}  // namespace

Ref<CostumeDescriptPage> CostumeDescriptPage::Show() {
    return OpenPage<CostumeDescriptPage>(SafeAreaType::middle_safe_area, {}, {}, true);
}

void CostumeDescriptPage::Bind() {
    // The id is read at the click, not when the handler is bound, so the button acts on the
    // costume selected by then.
    disposer += OnClick(btn_equip, [] { WearCostume(CostumeID{CostumeCell::selected}); });
    disposer += OnClick(core, [this] { OnClickLevel(ItemID::core); });
    disposer += OnClick(super_core, [this] { OnClickLevel(ItemID::super_core); });
    disposer += CurrentUser::main().refreshed.Subscribe([this] { Refresh(); });
    disposer += LocalizationAssistant::main().refresh.Subscribe([this] { Refresh(); });
    // The doll takes its costume here and not in Refresh, so a level gained or a change of
    // language leaves it alone. Unbind hides it again.
    doll_.Show(*rir_parent, CostumeCell::selected);
}

void CostumeDescriptPage::Unbind() {
    Page::Unbind();
    doll_.Hide();
}

void CostumeDescriptPage::OnClickLevel(ItemID material) {
    if (!LevelUpCostume(CostumeID{CostumeCell::selected}, material)) return;
    doll_.Cheer();
}

void CostumeDescriptPage::Refresh() {
    const int id = CostumeCell::selected;
    const CostumeItem& costume = CurrentUser::main()[CostumeID{id}];
    const bool owned = costume.retention();
    const int last = costume.costume_design().max_level;
    // The picture's id is padded to two digits while the phrase keys take it bare: costume 7 uses
    // CS_07 and costume/7/name.
    const Sprite* picture = AtlasAssistant::GetThumbnail(Format("CS_{0:00}", id));
    img_bg_on->SetActive(owned);
    img_rir_on->SetVisible(owned);
    img_bg_off->SetActive(!owned);
    img_rir_off->SetVisible(!owned);
    img_rir_on->set_sprite(picture);
    img_rir_off->set_sprite(picture);
    const bool worn = CurrentUser::main().costume_id() == id;
    equip->SetActive(worn);
    txt_equip->key = worn ? "costumes/detail/worn" : "costumes/detail/wear";
    txt_equip->UpdateLabel();

    txt_level->set_text(owned ? Format("Lv.{0}", costume.level()) : "");
    txt_name->set_text(Phrase(Format("costume/{0}/name", id)));
    txt_descript->set_text(Phrase(Format("costume/{0}/des", id)));
    txt_ability_name->set_text(costume.ability_name());
    txt_if_max_level->SetVisible(!owned);
    txt_ability_value->set_text(costume.GetAbilityText(owned ? 0 : last));
    btn_equip->set_interactable(owned && !worn);

    // At the last level there is no next price or gain to show, so both buttons are closed here
    // and ShowButton is skipped.
    if (costume.is_max_level()) {
        for (PurchaseButton* button : {&btn_super_core_purchase, &btn_core_purchase}) {
            button->self->set_interactable(false);
            button->txt_ability->set_text("");
            button->price->SetActive(false);
            button->max->SetActive(true);
        }
        return;
    }
    const double now = owned ? costume.GetAbility(0) : 0;
    // The gain is the next level's bonus less the present one: at level 4 of 10 it is the bonus of
    // level 5 minus that of level 4. Nothing is subtracted for a costume not owned, so its whole
    // bonus shows.
    const std::string gain =
        costume.GetAbilityText(costume.GetAbility(std::min(costume.level() + 1, last)) - now);
    ShowButton(btn_super_core_purchase, ItemID::super_core, owned, gain);
    ShowButton(btn_core_purchase, ItemID::core, owned, gain);
}

void CostumeDescriptPage::ShowButton(PurchaseButton& button, ItemID material, bool owned,
                                     const std::string& gain) {
    const Price price = CostumeLevelPrice(CostumeID{CostumeCell::selected}, material);
    button.txt_ability->set_text(gain);
    // Undoes what the last-level branch of Refresh hides, since the same buttons may have been
    // drawn in that state before.
    button.price->SetActive(true);
    button.max->SetActive(false);
    button.self->set_interactable(owned && price.CanBePaid());
    button.txt_price->set_text(CoinConverter::Convert(price.amount));
}

}  // namespace ember
