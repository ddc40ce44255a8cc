/*
 * Fills the widgets of the mode entry pages and wires their start buttons. The page passes each
 * Show what to display and whether the level is open, and a closed level gets its disable object
 * switched on. StartButtons only reports a tap with its number of runs; paying is left to the
 * callbacks.
 */
#include "game/modes/common/level_select.h"

#include "base/format.h"
#include "engine/scene/template_registry.h"
#include "game/core/atlas_assistant.h"
#include "game/core/util/coin_converter.h"
#include "game/items/economy/reward_item.h"
#include "game/modes/common/mode_entry.h"

namespace ember {
namespace {

const ComponentClass<LevelSelector> kSelector;
const ComponentClass<LevelCondition> kCondition;
const ComponentClass<LevelCounter> kCounter;
const ComponentClass<LevelReward> kReward;
const ComponentClass<StartButtons> kStartButtons;

}  // namespace

void LevelSelector::Step(Arrow arrow, int last_index) {
    // With last_index 4, right from 4 gives 5 and wraps to 0, and left from 0 gives -1 and wraps
    // to 4.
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

void LevelCounter::Show(int best_kill, int best_wave, Pay kill_reward, Pay wave_reward, bool open) {
    txt_kill_count->set_text(ToText(best_kill));
    txt_wave_count->set_text(ToText(best_wave));
    img_best_kill_reward->SetSprite(RewardItem::Goods(kill_reward.item, kill_reward.count).IconName());
    img_best_wave_reward->SetSprite(RewardItem::Goods(wave_reward.item, wave_reward.count).IconName());
    txt_best_kill_reward_count->set_text(ToText(kill_reward.count));
    txt_best_wave_reward_count->set_text(ToText(wave_reward.count));
    disable->SetActive(!open);
}

void LevelReward::Show(ItemID item, double count, bool open) {
    img_goods->SetSprite(RewardItem::Goods(item, count).IconName());
    txt_count->set_text(Format("x{0}", CoinConverter::Convert(count)));
    disable->SetActive(!open);
}

void StartButtons::Show(const std::function<Price(int runs)>& price_of, bool can_auto, bool can_start) {
    // Each button asks for its own price, so ten runs need not cost ten times one. With can_auto
    // set and tickets for only three runs at one ticket each, the single run is allowed and the
    // ten are not.
    const auto show = [&price_of](CostButton& button, const std::string& title, int runs, bool allowed) {
        const Price price = price_of(runs);
        button.Show(title, price.item, price.amount, allowed && price.CanBePaid());
    };
    show(*btn_auto_10, AutoTitle(10), 10, can_auto);
    show(*btn_auto_1, AutoTitle(1), 1, can_auto);
    show(*btn_start, StartTitle(), 1, can_start);
}

void StartButtons::Subscribe(Subscriptions& into, std::function<void(int runs)> on_auto,
                             std::function<void()> on_start) {
    // Both automatic buttons need on_auto, so each handler keeps a copy; on_start has one user and
    // is moved.
    into += OnClick(btn_auto_10->self, [on_auto] { on_auto(10); });
    into += OnClick(btn_auto_1->self, [on_auto] { on_auto(1); });
    into += OnClick(btn_start->self, std::move(on_start));
}

}  // namespace ember
