// Makes a tabbed panel taller and back: the growth page's lists, the workouts and the costumes. Put it on the
// page beside the page's own class, over a panel named "Layout" with an ExtensionButton named
// "btn_extension":
//
//     <TabPanel class="WorkoutPage Expander" rise="600"> ... <ExtensionButton name="btn_extension"/> ...
//
// A tap while the panel moves is ignored, and Collapse stops a move under way, so the panel never ends up
// between its two heights.
#pragma once

#include "base/signal.h"
#include "engine/animation/tween.h"
#include "engine/canvas/rect_transform.h"
#include "game/ui/widgets/extension_button.h"

namespace ember {

class Expander final : public Component {
public:
    bool expanded() const { return btn_extension->is_on(); }
    bool moving() const { return tween_.running(); }

    // Shows the button or hides it. Hiding it also collapses the panel.
    void Offer(bool offered);
    // Back to the resting height at once.
    void Collapse();

    // At every step of a move, so that a list can follow the height.
    Signal<> resized;
    // Any panel's move as it starts: how far its top rises (negative: falls) and over how many seconds.
    static inline Signal<double, double> moved;
    // A panel that stood taller, or was on its way, went back to its resting height at once.
    static inline Signal<> collapsed;

private:
    void OnLoad(const TemplateNode& node) override;
    void OnCreate() override;
    void Toggle();
    void SetRise(double rise);

    Field<ExtensionButton> btn_extension{this, "btn_extension"};
    Field<RectTransform> layout{this, "Layout"};
    double rise_ = 600;
    // How far the top stands above where it rests.
    double risen_ = 0;
    Tween tween_;
    Subscription on_click_;
};

}  // namespace ember
