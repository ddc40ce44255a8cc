#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/core/localization_assistant.h"
#include "game/core/view.h"
#include "game/growth/common/hero_doll.h"
#include "game/growth/core/core_steps.h"
#include "game/items/economy/price_label.h"

namespace ember {

// The button of one kind of core step, with what the step adds. The limit break has a second price.
class CoreStepButton final : public Component {
public:
    void Show(CoreStep step);

    Field<Button> self{this, ""};

private:
    Field<Text> txt_attack{this, "txt_attack"};
    Field<Text> txt_hp{this, "txt_hp"};
    Field<PriceLabel> price_01{this, "price_01"};
    OptionalField<PriceLabel> price_02{this, "price_02"};
};

// The growth page's tab of the hero's core: how far it has grown, and the one step that comes next.
class CoreController final : public GameComponent, public ILocalized {
public:
    void RequiredLocalizationKeys() override { Refresh(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    // The red dot says whether the step on offer can be paid.
    void RefreshRedDot();
    Routine LookAgain();
    void OnClickStep(CoreStep step);
    // Towards the share of the levels reached, taking a second for the whole way.
    void FillGauge();

    Field<Text> txt_core_count{this, "txt_core_count"};
    Field<Image> img_gauge{this, "img_gauge"};
    Field<Text> txt_current_level{this, "txt_current_level"};
    Field<Text> txt_next_level{this, "txt_next_level"};
    Field<Text> txt_attack{this, "txt_attack"};
    Field<Text> txt_hp{this, "txt_hp"};
    Field<CoreStepButton> btn_levelup{this, "btn_levelup"};
    Field<CoreStepButton> btn_maxup{this, "btn_maxup"};
    Field<Object> core_level{this, "core_level"};
    Field<Object> core_max{this, "core_max"};
    Field<Object> btn_core_max{this, "btn_core_max"};
    Field<Object> rir{this, "rir_parent"};
    Field<Object> dot_core{this, "dot_core"};

    HeroDoll doll_;
    Tween tweener_;
    RoutineHandle look_again_;
};

}  // namespace ember
