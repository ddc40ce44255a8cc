#pragma once

#include <vector>

#include "engine/canvas/pointer.h"

namespace ember {

// The objects that take touches under a point of the screen, the topmost first.
std::vector<Object*> HitsAt(Vec2 screen_position);

// Turns the frame's input into calls of pointer handlers.
class EventSystem {
public:
    static EventSystem& main();

    // Once a frame, before the scene's update.
    void Update();

    Object* selected() const { return selected_.get(); }
    void Select(Object* object);

    // A press becomes a drag once it has moved this many pixels.
    int drag_threshold = 12;

private:
    void Handle(const InputEvent& input);
    PointerEvent EventAt(Vec2 screen_position) const;
    void Hover(const PointerEvent& event);
    void Press(PointerEvent event);
    void Move(PointerEvent event);
    void BeginDrag(const PointerEvent& event);
    void Release(const PointerEvent& event);
    void Scroll(const PointerEvent& event);

    Ref<Object> hovered_;
    Ref<Object> pressed_;
    Ref<Object> dragged_;
    Ref<Object> selected_;
    // Where a drag may come from; it outlasts a pressed child that is hidden meanwhile.
    std::vector<Ref<Object>> press_path_;
    Vec2 press_position_;
    Vec2 last_position_;
};

}  // namespace ember
