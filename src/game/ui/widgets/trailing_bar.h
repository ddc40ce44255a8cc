#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "engine/canvas/slider.h"

namespace ember {

// A health bar that drops at once, over a paler one that follows it.
class TrailingBar final : public Component {
public:
    void Fill();
    // `on_empty` runs when the paler bar has caught up with an empty one.
    void Show(double current, double max, std::function<void()> on_empty);

private:
    Field<Slider> main_slider{this, "main_slider"};
    Field<Slider> sub_slider{this, "sub_slider"};
    Tween tweener_;
};

}  // namespace ember
