/*
 * Passes pointer and selection calls on to signals, one for each event type, which listeners reach
 * through On. The signals sit in an array indexed by the value of the event type. Whether anyone
 * listens decides if the object takes drags and the wheel.
 */
#pragma once

#include <array>

#include "base/signal.h"
#include "engine/canvas/pointer.h"

namespace ember {

// The values are indices into signals_, and the last one sets its size: cancel is 16, which makes
// 17 signals. A new type has to go before cancel, or the array is too short for it.
enum class EventType {
    pointer_enter,
    pointer_exit,
    pointer_down,
    pointer_up,
    pointer_click,
    drag,
    drop,
    scroll,
    update_selected,
    select,
    deselect,
    move,
    potential_drag,
    begin_drag,
    end_drag,
    submit,
    cancel,
};

// Offers every pointer and selection event of its rectangle as a signal: class="EventTrigger". It takes drags
// and the wheel only while someone listens for them.
class EventTrigger : public Component, public PointerHandler {
public:
    // Gives out the signal itself, for subscribing from outside as well as for raising below.
    Signal<const PointerEvent&>& On(EventType type) { return signals_[static_cast<size_t>(type)]; }

private:
    using enum EventType;

    // Private here, yet still reached by calls through PointerHandler.
    void OnPointerEnter(const PointerEvent& event) override { On(pointer_enter).Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { On(pointer_exit).Raise(event); }
    void OnPointerDown(const PointerEvent& event) override { On(pointer_down).Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { On(pointer_up).Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { On(pointer_click).Raise(event); }
    void OnBeginDrag(const PointerEvent& event) override { On(begin_drag).Raise(event); }
    void OnDrag(const PointerEvent& event) override { On(drag).Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { On(end_drag).Raise(event); }
    void OnDrop(const PointerEvent& event) override { On(drop).Raise(event); }
    // Selection has no pointer behind it, so listeners get a default event whose positions carry
    // no meaning.
    void OnSelect() override { On(select).Raise({}); }
    void OnDeselect() override { On(deselect).Raise({}); }
    void OnUpdateSelected() override { On(update_selected).Raise({}); }
    bool OnPotentialDrag(const PointerEvent& event) override;
    bool WantsDrag(Vec2 direction) const override;
    bool OnScroll(const PointerEvent& event) override;
    void OnKey(Key key) override;

    bool Heard(EventType type) const { return signals_[static_cast<size_t>(type)].HasListeners(); }

    std::array<Signal<const PointerEvent&>, static_cast<size_t>(cancel) + 1> signals_;
};

}  // namespace ember
