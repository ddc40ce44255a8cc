#include "game/modes/common/level_select.h"

#include "base/format.h"
#include "engine/scene/template_registry.h"
#include "game/core/atlas_assistant.h"
#include "game/core/util/coin_converter.h"
#include "game/items/economy/reward_item.h"

namespace ember {
namespace {

const ComponentClass<LevelSelector> kSelector;
const ComponentClass<LevelReward> kReward;
const ComponentClass<StartButton> kStartButton;

}  // namespace

void LevelSelector::Step(Arrow arrow, int last_index) {
    index += arrow == Arrow::right ? 1 : -1;
    if (index < 0) index = last_index;
    if (index > last_index) index = 0;
}

void LevelSelector::Show(const std::string& name, bool open) {
    txt_world->set_text(name);
    disable->SetActive(!open);
}

void LevelReward::Show(ItemID item, double count, bool open) {
    img_goods->SetSprite(RewardItem::Goods(item, count).IconName());
    txt_count->set_text(Format("x{0}", CoinConverter::Convert(count)));
    disable->SetActive(!open);
}

void StartButton::Show(const std::string& title, ItemID ticket, double cost, bool can_press) {
    img_icon->SetSprite(RewardItem::Goods(ticket, cost).IconName());
    txt_title->set_text(title);
    txt_ticket_count->set_text(Format("x{0}", CoinConverter::Convert(cost)));
    self->set_interactable(can_press);
}

}  // namespace ember
