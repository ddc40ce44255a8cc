// The pages around the brother agit: the entry page, the HUD of a run and the result.
#pragma once

#include <array>

#include "game/modes/common/level_select_page.h"
#include "game/modes/common/mode_hud.h"
#include "game/ui/controls.h"

namespace ember {

class AgitStatistic;
class BrotherAgitRule;
class BrotherAgitPage;

// Chooses the stage, starts a run on it, or settles runs at once for a stage whose three brothers have all
// fallen before.
class BrotherAgitController final : public Controller {
public:
    void Setup(BrotherAgitPage& page);
    void OnClickArrow(BrotherAgitPage& page, LevelSelector::Arrow direction);
    void OnClickAuto(BrotherAgitPage& page, int count);
    void OnClickStart(BrotherAgitPage& page);

    // The stage that the page shows; null when the player has no record of it.
    static AgitStatistic* Chosen(const BrotherAgitPage& page);

    // Whether the stage shown is open.
    bool enable = false;

private:
    int max_level_count() const;
};

class BrotherAgitPage final : public LevelSelectPage<BrotherAgitPage, BrotherAgitController> {
public:
    Field<Image> img_title{this, "img_title"};
    Field<Object> img_title_disable{this, "img_title_disable"};
    Field<Object> img_brother_disable{this, "img_brother_disable"};
    std::array<Field<Object>, 3> img_kill{{{this, "img_kill_1"}, {this, "img_kill_2"}, {this, "img_kill_3"}}};
    Field<LevelReward> reward{this, "reward"};

private:
    int FirstLevel() const override;
};

// Over a run: the stage, the time left, the brothers killed and the reward so far.
class BrotherAgitHud final : public Page {
public:
    // The run's stage, by its id.
    void Follow(int stage);

private:
    void PreBind() override;
    void Bind() override;

    Field<Text> txt_stage{this, "txt_stage"};
    std::array<Field<Object>, 3> img_kill{{{this, "img_kill_1"}, {this, "img_kill_2"}, {this, "img_kill_3"}}};
    Field<Text> txt_reward_count{this, "txt_reward_count"};
    int stage_ = 0;
};

// After a live run or automatic runs. Either way the reward has been paid already.
class BrotherAgitResultPage final : public Page {
public:
    // What the page shows: the brothers of this run, the time and the reward.
    struct Summary {
        int stage = 0;  // the stage's id
        bool won = false;
        std::array<bool, 3> kill{};
        std::string time;
        double reward = 0;
    };

    void Show(const Summary& summary);

private:
    Field<ModeResultFrame> frame{this, "frame"};
    Field<Text> txt_stage{this, "txt_stage"};
    Field<Text> txt_timer{this, "txt_timer"};
    std::array<Field<Object>, 3> img_kill{{{this, "img_kill_1"}, {this, "img_kill_2"}, {this, "img_kill_3"}}};
    Field<Text> txt_reward_count{this, "txt_reward_count"};
};

Ref<Page> OpenAgitHud(int stage);
Ref<Page> OpenAgitResult(const BrotherAgitRule& rule);

}  // namespace ember
