// The widgets that the mode entry pages are built from: the level that is shown, what it pays, and the
// buttons that start a run or run it automatically. Each is a component on its object in the page's template.
#pragma once

#include <functional>
#include <string>

#include "game/data/ids/item_id.h"
#include "game/items/economy/spending.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/cost_button.h"

namespace ember {

// The name of the level shown, with arrows to the previous and the next: <LevelSelector name="selector"/>.
class LevelSelector final : public Component {
public:
    enum class Arrow { left, right };

    // Moves `index` by one, from the first level to the last and back round.
    void Step(Arrow arrow, int last_index);
    void Show(const std::string& name, bool open);

    Field<Text> txt_world{this, "txt_world"};
    Field<Button> btn_left{this, "btn_left"};
    Field<Button> btn_right{this, "btn_right"};
    // Over the name while the level is locked.
    Field<Object> disable{this, "disable"};
    // Of the level shown, from 0; -1 until one is chosen.
    int index = -1;
};

// Why a level is locked, over its lock: <LevelCondition name="condition"/>.
class LevelCondition final : public Component {
public:
    // An open level keeps whatever text was there.
    void Show(const std::string& condition, bool open);

    Field<Text> txt_condition{this, "txt_condition"};
    Field<Object> disable{this, "disable"};
};

// A level's best run and what it pays: <LevelCounter name="counter"/>.
class LevelCounter final : public Component {
public:
    // What the best kills and the best waves pay, each beside its item's icon. The amounts in plain digits,
    // not in the big-number letters.
    struct Pay {
        ItemID item{};
        double count = 0;
    };

    void Show(int best_kill, int best_wave, Pay kill_reward, Pay wave_reward, bool open);

    Field<Text> txt_kill_count{this, "txt_kill_count"};
    Field<Text> txt_wave_count{this, "txt_wave_count"};
    Field<Text> txt_best_kill_reward_count{this, "txt_best_kill_reward_count"};
    Field<Text> txt_best_wave_reward_count{this, "txt_best_wave_reward_count"};
    Field<Image> img_best_kill_reward{this, "img_best_kill_reward"};
    Field<Image> img_best_wave_reward{this, "img_best_wave_reward"};
    Field<Object> disable{this, "disable"};
};

// What a level pays: <LevelReward name="reward"/>.
class LevelReward final : public Component {
public:
    void Show(ItemID item, double count, bool open);

    Field<Image> img_goods{this, "img_goods"};
    Field<Text> txt_count{this, "txt_count"};
    Field<Object> disable{this, "disable"};
};

// The three buttons of an entry page: ten automatic runs, one, and a run to play: <StartButtons/>.
class StartButtons final : public Component {
public:
    // `price_of` gives what so many runs cost. Automatic runs need `can_auto`, a played run `can_start`, and
    // each its tickets.
    void Show(const std::function<Price(int runs)>& price_of, bool can_auto, bool can_start);
    // Calls `on_auto` with the number of runs, or `on_start`.
    void Subscribe(Subscriptions& into, std::function<void(int runs)> on_auto,
                   std::function<void()> on_start);

    Field<CostButton> btn_auto_10{this, "btn_auto_10"};
    Field<CostButton> btn_auto_1{this, "btn_auto_1"};
    Field<CostButton> btn_start{this, "btn_start"};
};

}  // namespace ember
