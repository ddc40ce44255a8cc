// The pages around the huge-boss raid: the entry page, the HUD of a fight and the result.
#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/slider.h"
#include "game/modes/common/level_select_page.h"
#include "game/modes/common/mode_hud.h"
#include "game/ui/controls.h"

namespace ember {

class HugeBossRule;
class HugeBossLevelSelectPage;
class HugeBossStatistic;
class TrailingBar;

// Chooses the raid level, starts a fight on it, or settles fights at once on a level that was beaten before.
class HugeBossLevelSelectController final : public Controller {
public:
    void Setup(HugeBossLevelSelectPage& page);
    void OnClickArrow(HugeBossLevelSelectPage& page, LevelSelector::Arrow direction);
    void OnClickAuto(HugeBossLevelSelectPage& page, int count);
    void OnClickStart(HugeBossLevelSelectPage& page);

    // The level that the page shows; null when the player has no record of it.
    static HugeBossStatistic* Chosen(const HugeBossLevelSelectPage& page);
    // The level whose best run pays the most, the earliest on a tie.
    static int LevelToShow();
    // What `count` automatic fights pay: each the whole damage share and the kill.
    static double AutoDamageReward(const HugeBossStatistic& record, int count);
    static double AutoKillReward(const HugeBossStatistic& record, int count);

    // Whether the level shown is open.
    bool enable = false;

private:
    void RefreshCounter(HugeBossLevelSelectPage& page, const HugeBossStatistic& record);
    void RefreshButton(HugeBossLevelSelectPage& page);

    Tween tweener_;
};

class HugeBossLevelSelectPage final
    : public LevelSelectPage<HugeBossLevelSelectPage, HugeBossLevelSelectController> {
public:
    Field<Image> img_title{this, "img_title"};
    Field<LevelCondition> condition{this, "condition"};
    // How far the level's best fight went.
    Field<Slider> slr_progress{this, "battle_result/slr_progress"};
    Field<Text> txt_progress{this, "battle_result/txt_progress"};
    Field<Object> battle_result_disable{this, "battle_result/disable"};
    Field<LevelReward> damage_reward{this, "damage_reward"};
    Field<LevelReward> kill_reward{this, "kill_reward"};

private:
    int FirstLevel() const override;
};

// Over a fight: both health bars, what the fight has earned so far and the time left.
class HugeBossHud final : public Page {
public:
    // The run's level, by its place among the levels.
    void Follow(int level);

private:
    void PreBind() override;
    void Bind() override;
    void RefreshRewards();

    Field<Text> txt_stage{this, "txt_stage"};
    Field<Text> txt_rir_name{this, "txt_rir_name"};
    Field<Text> txt_boss_name{this, "txt_boss_name"};
    Field<TrailingBar> rir_hp{this, "rir_hp"};
    Field<TrailingBar> boss_hp{this, "boss_hp"};
    Field<Image> img_reward_01{this, "img_reward_01"};
    Field<Text> txt_reward_01_count{this, "txt_reward_01_count"};
    Field<Image> img_reward_02{this, "img_reward_02"};
    Field<Text> txt_reward_02_count{this, "txt_reward_02_count"};
    int level_ = 0;
};

// After a fight or automatic fights. Either way the rewards have been paid already.
class HugeBossResultPage final : public Page {
public:
    struct Summary {
        int level = 0;  // the level's place among the levels
        bool won = false;
        std::string time;
        // The share of the boss's HP destroyed, from 0 to 1.
        double share = 0;
        double reward_01 = 0;
        double reward_02 = 0;
    };

    void Show(const Summary& summary);

private:
    void Open() override;

    Field<ModeResultFrame> frame{this, "frame"};
    Field<Text> txt_stage{this, "txt_stage"};
    Field<Text> txt_timer{this, "txt_timer"};
    Field<Slider> slr_damage{this, "slr_damage"};
    Field<Text> txt_damage{this, "txt_damage"};
    Field<Image> img_reward_01{this, "img_reward_01"};
    Field<Text> txt_reward_count_01{this, "txt_reward_count_01"};
    Field<Image> img_reward_02{this, "img_reward_02"};
    Field<Text> txt_reward_count_02{this, "txt_reward_count_02"};
    Tween fill_;
};

Ref<Page> OpenHugeBossHud(int level);
Ref<Page> OpenHugeBossResult(const HugeBossRule& rule, bool won);
// After automatic fights, whose rewards the level's record holds.
Ref<Page> OpenAutoHugeBossResult(int level);

// The share of the boss's HP that `damage` is, at most 1.
double ShareOf(const HugeBossStatistic& record, double damage);

}  // namespace ember
