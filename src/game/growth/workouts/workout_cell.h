#pragma once

#include "engine/animation/clip_player.h"
#include "engine/canvas/widgets.h"
#include "game/data/ids/workout_id.h"
#include "game/growth/common/folding_steps.h"

namespace ember {

// One workout on the workout page: its icon, name and level, the bar of its running cycle, and either the
// unlock button, the level steps or the MAX mark. Rows are reused as the list scrolls, so everything is drawn
// from the workout at every redraw.
class WorkoutCell final : public Cell<WorkoutID> {
public:
    // Folds at once, as when the list is hidden.
    void Fold() { steps->Fold(); }
    // Only whether each price can be paid; the texts wait for the next redraw.
    void RefreshInteractable();

private:
    static constexpr double kTimerSeconds = 0.01;

    void Initialize() override;
    void UpdateContent(const WorkoutID& id) override;
    void OnEnable() override { Start(Timer()); }
    void ShowSteps();
    void ShowUnlock();
    Routine Timer();
    void ShowIncome();

    Field<Image> img_on_icon{this, "img_on_icon"};
    Field<Image> img_off_icon{this, "img_off_icon"};
    Field<Text> txt_name{this, "txt_name"};
    Field<Text> txt_level{this, "txt_level"};
    Field<Object> purchase_parent{this, "purchase_parent"};
    Field<Button> btn_purchase{this, "btn_purchase"};
    Field<PriceLabel> purchase_price{this, "btn_purchase"};
    Field<FoldingSteps> steps{this, "steps"};
    Field<Object> btn_max{this, "btn_max"};
    Field<Slider> slr_workout{this, "slr_workout"};
    Field<Text> txt_profit{this, "txt_profit"};
    Field<Object> coin{this, "coin"};
    Field<Text> txt_time{this, "txt_time"};
    Field<ClipPlayer> clips{this, ""};

    // Gold per cycle at the present level.
    double profit_ = 0;
    // The bar's last value, to see a cycle end; below 0 until the row has shown one.
    double progress_ = -1;
};

}  // namespace ember
