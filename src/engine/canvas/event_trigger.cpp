/*
 * Answers the calls that return a result, and turns keys into move, submit and cancel events.
 */
#include "engine/canvas/event_trigger.h"

#include "engine/scene/template_registry.h"

namespace ember {
namespace {

const ComponentClass<EventTrigger> kClass{"EventTrigger"};

}  // namespace

bool EventTrigger::OnPotentialDrag(const PointerEvent& event) {
    On(potential_drag).Raise(event);
    // Listening alone does not claim the press.
    return false;
}

bool EventTrigger::WantsDrag(Vec2) const {
    return Heard(begin_drag) || Heard(drag) || Heard(end_drag);
}

bool EventTrigger::OnScroll(const PointerEvent& event) {
    // Read before raising, so a listener that unsubscribes during the call still counts.
    const bool heard = Heard(scroll);
    On(scroll).Raise(event);
    return heard;
}

void EventTrigger::OnKey(Key key) {
    // Key::left gives (-1, 0); keys without a direction give zero.
    const Vec2 direction((key == Key::right) - (key == Key::left), (key == Key::up) - (key == Key::down));
    if (direction != Vec2()) On(move).Raise({.delta = direction});
    if (key == Key::enter) On(submit).Raise({});
    if (key == Key::back) On(cancel).Raise({});
}

}  // namespace ember
