#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/list_view.h"
#include "engine/canvas/text.h"
#include "game/data/ids/skill_id.h"
#include "game/growth/common/folding_steps.h"

namespace ember {

// One active skill: learnt for a price once its condition holds, then raised 1, 10 or 100 levels at a time.
class SkillCell final : public Cell<SkillID> {
public:
    FoldingSteps& steps() { return *steps_; }
    // Shows all three steps of a learnt skill below its last level.
    void UnFold();

private:
    void Initialize() override;
    void UpdateContent(const SkillID& id) override;
    void ShowLocked(SkillID id);
    void ShowSteps(SkillID id);
    void OnClickPurchase();
    void OnBought(int levels);

    Field<Image> img_icon{this, "img_icon"};
    Field<Image> img_off_icon{this, "img_off_icon"};
    Field<Text> txt_name{this, "txt_name"};
    Field<Object> level_tag{this, "level_tag"};
    Field<Text> txt_level{this, "txt_level"};
    Field<Text> txt_ability{this, "txt_ability"};
    Field<StepButton> btn_purchase{this, "btn_purchase"};
    Field<FoldingSteps> steps_{this, "steps"};
    Field<Object> btn_max{this, "btn_max"};
};

}  // namespace ember
