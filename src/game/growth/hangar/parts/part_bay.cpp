/*
 * Draws one part's bay from two facts: whether the player owns the part, and whether PartPrice
 * finds a row for it.
 */
#include "game/growth/hangar/parts/part_bay.h"

#include "game/core/localization_assistant.h"
#include "game/growth/hangar/parts/parts_purchase.h"
#include "game/items/zodo_items.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<PartBay> kClass;

}  // namespace

void PartBay::Show(PartsID id) {
    const bool owned = CurrentUser::main()[id];
    txt_name->set_text(Phrase(Format("ui/zodo/{0}/parts_name", static_cast<int>(id))));
    img_part->SetSprite(PartPicture(id));
    img_part->grey = !owned;
    img_part->object().opacity = owned ? 1 : 0.55;
    installed->SetActive(owned);
    const std::optional<Price> cost = PartPrice(id);
    // An owned part and a part without a row both hide the button. The same test guards the lines
    // below, as an empty price has no item or amount to show.
    btn_buy->SetVisible(!owned && cost);
    if (!owned && cost) {
        price->Show(cost->item, cost->amount);
        // A part's price is written out whole.
        txt_price->set_text(Format("{0:N0}", cost->amount));
        btn_buy->set_interactable(true);
    }
}

}  // namespace ember
