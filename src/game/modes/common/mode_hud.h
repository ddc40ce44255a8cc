#pragma once

#include "game/ui/controls.h"

namespace ember {

// What every mode's HUD shows beside its own counts: whether skills and the mech help in this run, and the
// time that is left. <ModeHudLines/> in the HUD's template.
class ModeHudLines final : public Component {
private:
    void OnEnable() override;
    Routine RefreshTimer();

    Field<Object> img_diable_skill{this, "img_diable_skill"};
    Field<Text> txt_skill_descript{this, "txt_skill_descript"};
    Field<Object> img_diable_zodo{this, "img_diable_zodo"};
    Field<Text> txt_zodo_descript{this, "txt_zodo_descript"};
    Field<Text> txt_time{this, "txt_time"};
};

// The frame of every mode's result page: the won or lost backdrop, the banner and the confetti.
// <ModeResultFrame/> in the page's template.
class ModeResultFrame final : public Component {
public:
    // The banner is a picture per language, such as "pvp_win_1_{0}". Some modes show it only after a win.
    void Show(bool won, const std::string& banner, bool banner_when_lost = true);

private:
    Field<Object> img_win_bg{this, "img_win_bg"};
    Field<Object> img_lose_bg{this, "img_lose_bg"};
    Field<Image> img_result{this, "img_result"};
    Field<Object> ef_confetti{this, "ef_confetti"};
};

}  // namespace ember
