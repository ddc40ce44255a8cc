#pragma once

#include "game/equipment/mastery.h"
#include "game/ui/controls.h"

namespace ember {

// One grade of one ladder, as a row of the mastery page.
struct MasteryStep {
    Mastery::Kind kind = Mastery::Kind::weapon;
    int grade = 0;
};

// Every grade of one mastery ladder, with what each adds, what it needs and what it pays. Only the next grade
// can be bought; the page closes after it, so no row outlives the grade that it was drawn for.
class ProficiencyPage final : public Page {
public:
    static Ref<ProficiencyPage> OpenFor(Mastery::Kind kind);

    void OnProficiencyClicked(int grade);

private:
    void AfterBind() override { Setup(); }
    void Setup();

    Field<Text> txt_title{this, "txt_title"};
    Field<ListView> scroll{this, "scroll"};
    Mastery::Kind kind_ = Mastery::Kind::weapon;
};

// One grade of a ladder on the mastery page.
class ProficiencyCell final : public Cell<MasteryStep> {
    void Initialize() override;
    void UpdateContent(const MasteryStep& step) override;

    Field<Image> effect{this, "effect"};
    Field<Object> img_exp_line{this, "img_exp_line"};
    Field<Text> txt_exp{this, "txt_exp"};
    Field<Text> attack_title{this, "attack_title"};
    Field<Text> attack{this, "attack"};
    Field<Text> knockback_dodge_title{this, "knockback_dodge_title"};
    Field<Text> knockback_dodge{this, "knockback_dodge"};
    Field<Object> rewards{this, "rewards"};
    Field<Button> btn_proficiency{this, "btn_proficiency"};
    Field<Text> txt_price{this, "txt_price"};
    Field<Object> txt_complete{this, "txt_complete"};
    Field<Object> img_disable{this, "img_disable"};
    Field<Object> img_arrow{this, "img_arrow"};
};

}  // namespace ember
