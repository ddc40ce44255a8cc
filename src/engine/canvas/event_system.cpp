/*
 * Carries each input event to the handlers of the object under the pointer, or of the selected one
 * for keys and text. Hover keeps track of the topmost object, Press remembers what was pressed and
 * the path up to the root, Move may turn that into a drag, and Release ends it with a click or a
 * drop. An empty press_path_ means that no drag can start. Handlers can change the scene in the
 * middle of this, so Send tests its target again before each component.
 */
#include "engine/canvas/event_system.h"

#include "base/log.h"
#include "engine/canvas/canvas.h"

namespace ember {
namespace {

// Calls `hook` on each handler of an object that is still shown.
template <class Hook, class... Args>
void Send(Ref<Object> target, Hook hook, const Args&... args) {
    // The target is a copy, so a handler may change the member it came from. Counting by index and
    // reading the size each time allows for components added meanwhile.
    for (size_t i = 0; target && target->active() && i < target->components().size(); ++i) {
        auto* handler = dynamic_cast<PointerHandler*>(target->components()[i].get());
        if (handler) Guarded(target->name, [&] { std::invoke(hook, *handler, args...); });
    }
}

}  // namespace

EventSystem& EventSystem::main() {
    static EventSystem system;
    return system;
}

void EventSystem::Update() {
    // A hidden selection is dropped without OnDeselect, since Send skips inactive objects.
    if (selected_ && !selected_->active()) selected_ = nullptr;
    // Works on a copy, so the list may change while handlers run.
    for (const InputEvent& input : std::vector(Input::main().events())) Handle(input);
    Send(selected_, &PointerHandler::OnUpdateSelected);
}

void EventSystem::Select(Object* object) {
    if (object == selected()) return;
    // selected_ already names the new object while the old one hears OnDeselect.
    Send(std::exchange(selected_, object), &PointerHandler::OnDeselect);
    Send(selected_, &PointerHandler::OnSelect);
}

void EventSystem::Handle(const InputEvent& input) {
    PointerEvent event = EventAt(input.position);
    switch (input.kind) {
        case InputEvent::Kind::pointer_move:
            return Move(event);
        case InputEvent::Kind::pointer_down:
            return Press(event);
        case InputEvent::Kind::pointer_up:
            return Release(event);
        case InputEvent::Kind::wheel:
            event.delta = input.wheel;
            return Scroll(event);
        case InputEvent::Kind::key:
            return Send(selected_, &PointerHandler::OnKey, input.key);
        case InputEvent::Kind::text:
            return Send(selected_, &PointerHandler::OnText, input.text);
        case InputEvent::Kind::composition:
            return Send(selected_, &PointerHandler::OnComposition, input.text);
    }
}

PointerEvent EventSystem::EventAt(Vec2 screen_position) const {
    return {.position = ScreenToCanvas(screen_position),
            .press_position = press_position_,
            .screen_position = screen_position};
}

void EventSystem::Hover(const PointerEvent& event) {
    const std::vector<Object*> hits = HitsAt(event.screen_position);
    Object* top = hits.empty() ? nullptr : hits.front();
    if (top == hovered_.get()) return;
    Send(std::exchange(hovered_, top), &PointerHandler::OnPointerExit, event);
    Send(hovered_, &PointerHandler::OnPointerEnter, event);
}

void EventSystem::Press(PointerEvent event) {
    event.press_position = press_position_ = last_position_ = event.position;
    Hover(event);
    pressed_ = hovered_;
    press_path_.clear();
    for (Object* object = pressed_.get(); object; object = object->parent()) press_path_.push_back(object);
    // A press on nothing passes null and so clears the selection.
    Select(pressed_.get());
    for (const Ref<Object>& object : press_path_) {
        Send(object, [&](PointerHandler& handler) {
            // The path runs from the innermost object outwards and is not cut short, so the
            // outermost one that agrees takes the press.
            if (handler.OnPotentialDrag(event)) pressed_ = object;
        });
    }
    Send(pressed_, &PointerHandler::OnPointerDown, event);
}

void EventSystem::Move(PointerEvent event) {
    Hover(event);
    // The press is kept in canvas units, but the threshold is in pixels, so it is converted back
    // first.
    const double moved = (event.screen_position - CanvasToScreen(press_position_)).Length();
    if (!press_path_.empty() && moved >= drag_threshold) BeginDrag(event);
    if (!dragged_) return;
    // last_position_ moves on only during a drag, so the first delta includes the way to the
    // threshold. At one pixel to a unit, a press at 100 with moves to 105 and 115 gives 15.
    event.delta = event.position - std::exchange(last_position_, event.position);
    Send(dragged_, &PointerHandler::OnDrag, event);
}

void EventSystem::BeginDrag(const PointerEvent& event) {
    const Vec2 direction = event.position - press_position_;
    for (const Ref<Object>& object : press_path_) {
        Send(object, [&](PointerHandler& handler) {
            if (handler.WantsDrag(direction)) dragged_ = object;
        });
        // Here the innermost willing object wins. If none is willing the path stays, and the next
        // move asks again with its new direction.
        if (dragged_) break;
    }
    if (!dragged_) return;
    press_path_.clear();
    // An object that loses its press to a drag elsewhere gets its pointer-up now, and no click
    // later.
    if (dragged_ != pressed_) Send(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp, event);
    Send(dragged_, &PointerHandler::OnBeginDrag, event);
}

void EventSystem::Release(const PointerEvent& event) {
    // The release may itself cross the threshold, so it counts as a move first.
    Move(event);
    press_path_.clear();
    // Both are cleared before any handler runs, so handlers find the press already over.
    const Ref<Object> pressed = std::exchange(pressed_, nullptr);
    const Ref<Object> dragged = std::exchange(dragged_, nullptr);
    Send(pressed, &PointerHandler::OnPointerUp, event);
    if (dragged) {
        // The target under the pointer hears of the drop before the dragged object hears of the
        // end.
        Send(hovered_, &PointerHandler::OnDrop, event);
        Send(dragged, &PointerHandler::OnEndDrag, event);
    } else if (pressed == hovered_) {
        Send(pressed, &PointerHandler::OnPointerClick, event);
    }
}

void EventSystem::Scroll(const PointerEvent& event) {
    Hover(event);
    bool used = false;
    for (Ref<Object> object = hovered_; object && !used; object = object ? object->parent() : nullptr) {
        // Calls the handler before looking at `used`, so the object's other handlers still get the
        // wheel; only its parents are spared.
        Send(object, [&](PointerHandler& handler) { used = handler.OnScroll(event) || used; });
    }
}

}  // namespace ember
