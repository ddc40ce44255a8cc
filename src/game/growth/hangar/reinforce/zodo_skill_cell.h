#pragma once

#include "engine/canvas/widgets.h"
#include "game/data/ids/zodo_skill_id.h"
#include "game/growth/common/folding_steps.h"

namespace ember {

// One of the mech's stats: its level and bonus, and the +1 with its price in cogs. A cover names the part
// that the stat waits for, and another on the button the limit-break that lifts its cap. Rows are reused as
// the list scrolls, so all of it is drawn from the stat at every redraw, also while the row is hidden.
class ZodoSkillCell final : public Cell<ZodoSkillID> {
private:
    void Initialize() override;
    void UpdateContent(const ZodoSkillID& id) override;
    void OnPurchase();

    Field<Text> txt_name{this, "txt_name"};
    Field<Image> img_icon_on{this, "img_icon_on"};
    Field<Image> img_icon_off{this, "img_icon_off"};
    Field<Object> level_tag{this, "level_tag"};
    Field<Text> txt_level{this, "txt_level"};
    Field<Text> txt_ability{this, "txt_ability"};
    Field<StepButton> btn_purchase{this, "btn_purchase"};
    Field<Object> btn_cover{this, "btn_cover"};
    Field<Text> txt_cover{this, "btn_cover/txt_condition"};
    Field<Object> unlock{this, "unlock"};
    Field<Text> txt_condition{this, "unlock/txt_condition"};
    Field<ClipPlayer> clips{this, ""};
};

}  // namespace ember
