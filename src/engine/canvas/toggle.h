#pragma once

#include <vector>

#include "engine/canvas/control.h"

namespace ember {

class ToggleGroup;

// A switch, check box or tab. Its children named "on" and "off" are shown in those states.
class Toggle : public Control {
public:
    bool is_on() const { return on_; }
    // Raises `changed` at once, and only for a real change. The rest of its group goes off first.
    void SetOn(bool on, bool notify = true);
    // The nearest one above it.
    ToggleGroup* group() const;

    void OnPointerClick(const PointerEvent& event) override;

    Signal<bool> changed;
    // The player tapped it; raised before any change.
    Signal<> clicked;

protected:
    void OnLoad(const TemplateNode& node) override;
    void Redraw() override;

private:
    bool on_ = false;
};

// Lets at most one of the toggles below its object be on: toggle-group="one" or "one-or-none".
class ToggleGroup : public Component {
public:
    // In the order of the template, hidden ones included.
    std::vector<Toggle*> toggles() const;
    // The index of the one that is on, or -1.
    int selected() const;
    void SetAllOff(bool notify = true);
    // All off, then that one on, so that its listeners run even if it was on already.
    void Select(int index);

    // Whether the player may switch off the one that is on. Code always may.
    bool allow_switch_off = false;
    // A toggle went on, and this is its index.
    Signal<int> selection_changed;
};

}  // namespace ember
