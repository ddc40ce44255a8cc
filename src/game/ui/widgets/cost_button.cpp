/*
 * Fills the whole button in one call: icon, caption, amount and whether it can be pressed.
 */
#include "game/ui/widgets/cost_button.h"

#include "base/format.h"
#include "engine/scene/template_registry.h"
#include "game/core/util/coin_converter.h"
#include "game/items/economy/reward_item.h"

namespace ember {
namespace {

const ComponentClass<CostButton> kClass;

}  // namespace

void CostButton::Show(const std::string& title, ItemID item, double cost, bool can_press) {
    // The icon's name comes from a goods reward built just for this lookup.
    img_icon->SetSprite(RewardItem::Goods(item, cost).IconName());
    txt_title->set_text(title);
    txt_ticket_count->set_text(Format("x{0}", CoinConverter::Convert(cost)));
    self->set_interactable(can_press);
}

}  // namespace ember
