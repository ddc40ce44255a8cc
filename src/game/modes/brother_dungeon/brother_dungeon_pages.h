// The pages around the den: the entry page, the HUD of a run and the result.
#pragma once

#include <array>
#include <string>

#include "game/data/columns.h"
#include "game/data/ids/item_id.h"
#include "game/modes/common/level_select.h"
#include "game/modes/common/mode_hud.h"
#include "game/ui/controls.h"

namespace ember {

class BrotherDungeonRule;
class BrotherDungeonPage;
class BrotherDungeonStatistic;
class ClipPlayer;

// Starts a run, or settles runs at once by replaying the best run's kills with fresh rolls for each.
class BrotherDungeonController final : public Controller {
public:
    void Setup(BrotherDungeonPage& page);
    void OnClickAuto(BrotherDungeonPage& page, int count);
    void OnClickStart(BrotherDungeonPage& page);

    // Fills the player's den record with the rewards of `count` automatic runs. The kill counts stay as they
    // are; the kills simulated are returned.
    static int Simulate(int count);
};

class BrotherDungeonPage final : public PageOf<BrotherDungeonController> {
public:
    Field<Image> img_title{this, "img_title"};
    // Over the title while there is no key.
    Field<Object> img_disable{this, "img_disable"};
    Field<Text> txt_battle_time{this, "txt_battle_time"};
    Field<Text> txt_brother_rate{this, "txt_brother_rate"};
    Field<Text> txt_boss_kill_count{this, "txt_boss_kill_count"};
    Field<Text> txt_best_brother_kill_count{this, "txt_best_brother_kill_count"};
    // How automatic runs are had.
    Field<Text> txt_auto_hint{this, "txt_auto_hint"};
    Field<StartButtons> buttons{this, "buttons"};

private:
    void PreBind() override;
    void Bind() override;
};

// What a run has earned: the whetstones, and each crystal that it has earned any of.
// <DenRewards/> in a page's template.
class BrotherDungeonRewards final : public Component {
public:
    void Show(double whetstones, const Pairs<ItemID, double>& crystals);

private:
    static constexpr int kCrystals = 10;

    Field<Text> txt_reward_upgrade_weapon_count{this, "txt_reward_upgrade_weapon_count"};
    // Crystal i is item 301 + i; one that the run has not earned is hidden.
    std::array<Field<Object>, kCrystals> crystal{{{this, "crystal_01"},
                                                  {this, "crystal_02"},
                                                  {this, "crystal_03"},
                                                  {this, "crystal_04"},
                                                  {this, "crystal_05"},
                                                  {this, "crystal_06"},
                                                  {this, "crystal_07"},
                                                  {this, "crystal_08"},
                                                  {this, "crystal_09"},
                                                  {this, "crystal_10"}}};
    std::array<Field<Text>, kCrystals> txt_reward_maxup_weapon_count{{{this, "crystal_01/txt_count"},
                                                                      {this, "crystal_02/txt_count"},
                                                                      {this, "crystal_03/txt_count"},
                                                                      {this, "crystal_04/txt_count"},
                                                                      {this, "crystal_05/txt_count"},
                                                                      {this, "crystal_06/txt_count"},
                                                                      {this, "crystal_07/txt_count"},
                                                                      {this, "crystal_08/txt_count"},
                                                                      {this, "crystal_09/txt_count"},
                                                                      {this, "crystal_10/txt_count"}}};
    // Shown while no crystal has been earned.
    Field<Object> no_crystal{this, "no_crystal"};
};

// Over a run: the time left, the kills of this run beside the best, and what the run has earned so far.
class BrotherDungeonHud final : public Page {
private:
    void PreBind() override;
    void Bind() override;
    void Refresh();

    Field<Text> txt_total_kill_count{this, "txt_total_kill_count"};
    Field<Text> txt_boss_current_kill_count{this, "txt_boss_current_kill_count"};
    Field<Text> txt_boss_best_kill_count{this, "txt_boss_best_kill_count"};
    Field<Text> txt_brother_current_kill_count{this, "txt_brother_current_kill_count"};
    Field<Text> txt_brother_best_kill_count{this, "txt_brother_best_kill_count"};
    Field<BrotherDungeonRewards> rewards{this, "rewards"};
    // The count that springs up over the fight at each kill.
    Field<ClipPlayer> kill_count_animation{this, "kill_count_animation"};
    Field<Text> txt_kill_count{this, "txt_kill_count"};
    int popped_kills_ = 0;
};

// After a live run or automatic runs. Either way the rewards have been paid already.
class BrotherDungeonResultPage final : public Page {
public:
    // What the page shows.
    struct Summary {
        bool won = true;
        int kills = 0;
        std::string time;
        double whetstones = 0;
        Pairs<ItemID, double> crystals;
    };

    void Show(const Summary& summary);

private:
    Field<ModeResultFrame> frame{this, "frame"};
    Field<Text> txt_total_kill{this, "txt_total_kill"};
    Field<Text> txt_elapsed_time{this, "txt_elapsed_time"};
    Field<BrotherDungeonRewards> rewards{this, "rewards"};
};

Ref<Page> OpenBrotherDungeonHud();
Ref<Page> OpenBrotherDungeonResult(const BrotherDungeonRule& rule, bool won);
// After `count` automatic runs, whose rewards the den record holds.
Ref<Page> OpenAutoBrotherDungeonResult(int count);

}  // namespace ember
