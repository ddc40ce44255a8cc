/*
 * Shows one costume of the list, either as owned, with its level and ability, or as not owned,
 * with its price. Initialize connects the buttons to the CostumeScrollView reached through
 * Context, and UpdateContent fills the cell from the current user's data.
 */
#include "game/growth/costumes/costume_cell.h"

#include "game/core/atlas_assistant.h"
#include "game/core/localization_assistant.h"
#include "game/growth/costumes/costume_scroll_view.h"
#include "game/growth/costumes/costume_steps.h"
#include "game/items/costume_item.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<CostumeCell> kClass;

constexpr Color kPayable{1, 1, 1, 1};
constexpr Color kShort{1, 0, 0, 1};

}  // namespace

void CostumeCell::Initialize() {
    subscriptions +=
        OnClick(btn_descript, [this] { Context<CostumeScrollView>().OnDescriptClicked(item()); });
    subscriptions +=
        OnClick(btn_purchase, [this] { Context<CostumeScrollView>().OnPurchaseClicked(item()); });
}

void CostumeCell::UpdateContent(const CostumeID& id) {
    const CostumeItem& costume = CurrentUser::main()[id];
    const bool owned = costume.retention();
    // The id is padded to two digits, so costume 7 uses the picture "CS_07".
    const Sprite* picture = AtlasAssistant::GetThumbnail(Format("CS_{0:00}", costume.id));
    // Each part is switched both ways, on or off, so a cell given another costume does not keep
    // the look of the one before.
    img_bg_on->SetActive(owned);
    img_rir_on->SetVisible(owned);
    img_bg_off->SetActive(!owned);
    img_rir_off->SetVisible(!owned);
    img_rir_on->set_sprite(picture);
    img_rir_off->set_sprite(picture);
    img_equip->SetActive(CurrentUser::main().costume_id() == costume.id);
    img_selected->SetActive(selected == costume.id);
    txt_name->set_text(Phrase(Format("costume/{0}/name", costume.id)));

    level->SetActive(owned);
    txt_level->set_text(Format("Lv.{0}", costume.level()));
    ability->SetActive(owned);
    if (owned) txt_ability->set_text(costume.ability_name() + "\n" + costume.GetAbilityText(0));

    btn_purchase->SetVisible(!owned);
    if (!owned) {
        const Price price = CostumePurchasePrice(id);
        txt_price->set_text(CostumePriceText(price.amount));
        // Only the colour tells that the price is out of reach: the button is left as it is, and a
        // tap still goes to the scroll view.
        txt_price->color = price.CanBePaid() ? kPayable : kShort;
    }
}

}  // namespace ember
