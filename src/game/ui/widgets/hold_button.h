#pragma once

#include "engine/canvas/button.h"

namespace ember {

// A button that clicks when it is pressed, and again and again while it is held.
class HoldButton final : public Button {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    // The press has clicked already.
    void OnPointerClick(const PointerEvent&) override {}

    // Until the next press. A click's handler may call it.
    void StopRepeating() { repeats_ = false; }

private:
    Routine Repeat();

    RoutineHandle repeating_;
    bool repeats_ = false;
};

}  // namespace ember
