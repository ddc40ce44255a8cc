// The pages around defence: the level select, the HUD of a run and the result.
#pragma once

#include <functional>
#include <string>

#include "game/modes/common/level_select_page.h"
#include "game/modes/common/mode_hud.h"
#include "game/ui/controls.h"

namespace ember {

class DefenceRule;
class DefenceLevelSelectPage;
class DefenceStatistic;
struct SpecialStageDesign;

// Steps through the defence levels, starts a run on the one shown, or clears it automatically with what its
// best run paid.
class DefenceLevelSelectController final : public Controller {
public:
    void Setup(DefenceLevelSelectPage& page);
    void OnClickArrow(DefenceLevelSelectPage& page, LevelSelector::Arrow direction);
    void OnClickAuto(DefenceLevelSelectPage& page, int count);
    void OnClickStart(DefenceLevelSelectPage& page);

    // Whether the level shown is open.
    bool enable = false;

    // A level opens once the furthest chapter lies beyond its unlock chapter, in a world at least its own.
    static bool IsOpen(const SpecialStageDesign& level);
    // The level that the page shows; null when the player has no record of it.
    static DefenceStatistic* Chosen(const DefenceLevelSelectPage& page);

private:
    int max_level_count() const;
};

class DefenceLevelSelectPage final
    : public LevelSelectPage<DefenceLevelSelectPage, DefenceLevelSelectController> {
public:
    Field<Image> img_title{this, "img_title"};
    Field<LevelCondition> condition{this, "condition"};
    Field<LevelCounter> counter{this, "counter"};
    Field<LevelReward> kill_reward{this, "kill_reward"};
    Field<LevelReward> wave_reward{this, "wave_reward"};

private:
    int FirstLevel() const override;
};

// Over a run: the level, the wave and its kills, the run's counts and earnings, and the time left.
class DefenceHud final : public Page {
public:
    // The run's level, by its id.
    void Follow(int level);
    void Refresh();

private:
    void PreBind() override;
    void Bind() override;

    Field<Image> img_title{this, "img_title"};
    Field<Text> txt_stage{this, "txt_stage"};
    Field<Text> txt_wave{this, "txt_wave"};
    Field<Text> txt_kill_count{this, "txt_kill_count"};
    Field<Text> txt_wave_count{this, "txt_wave_count"};
    Field<Image> img_reward_01{this, "img_reward_01"};
    Field<Image> img_reward_02{this, "img_reward_02"};
    Field<Text> txt_reward_count_01{this, "txt_reward_count_01"};
    Field<Text> txt_reward_count_02{this, "txt_reward_count_02"};
    // "WAVE 03" as each wave begins.
    Field<Text> txt_banner{this, "banner/txt_banner"};
    int level_ = 0;
    int shown_wave_ = 0;
};

// After a live run or automatic clears. Either way the rewards have been paid already.
class DefenceResultPage final : public Page {
public:
    struct Summary {
        int level = 0;  // the id of the level's record
        std::string time;
        double kill_reward = 0;
        double wave_reward = 0;
    };

    void Show(const Summary& summary);
    const Summary& summary() const { return summary_; }

private:
    void Open() override;

    Field<ModeResultFrame> frame{this, "frame"};
    Field<Text> txt_stage{this, "txt_stage"};
    Field<Text> txt_elapsed_time{this, "txt_elapsed_time"};
    Field<Image> img_reward_01{this, "img_reward_01"};
    Field<Image> img_reward_02{this, "img_reward_02"};
    Field<Text> txt_reward_count_01{this, "txt_reward_count_01"};
    Field<Text> txt_reward_count_02{this, "txt_reward_count_02"};
    Summary summary_;
};

// What that many runs cost.
Price DefenceTicket(int runs);
// Counts the quests of that many runs, once their tickets are spent.
void CountDefencePlayed(int runs);

Ref<Page> OpenDefenceHud(int level);
Ref<Page> OpenDefenceResult(const DefenceRule& rule);

}  // namespace ember
