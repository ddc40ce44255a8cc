#include "game/modes/common/level_select.h"

#include "base/format.h"
#include "engine/scene/template_registry.h"
#include "game/core/atlas_assistant.h"
#include "game/core/util/coin_converter.h"
#include "game/items/economy/reward_item.h"

namespace ember {
namespace {

const ComponentClass<LevelSelector> kSelector;
const ComponentClass<LevelCondition> kCondition;
const ComponentClass<LevelCounter> kCounter;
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

void LevelCondition::Show(const std::string& condition, bool open) {
    if (!open) txt_condition->set_text(condition);
    disable->SetActive(!open);
}

void LevelCounter::Show(int best_kill, int best_wave, double kill_reward, double wave_reward, bool open) {
    txt_kill_count->set_text(ToText(best_kill));
    txt_wave_count->set_text(ToText(best_wave));
    txt_best_kill_reward_count->set_text(ToText(kill_reward));
    txt_best_wave_reward_count->set_text(ToText(wave_reward));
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
