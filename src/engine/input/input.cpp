/*
 * Collects what happens between two frames as an ordered list of events, beside flags for code
 * that only asks about the present state. EndFrame must run after the readers, since it empties
 * the list.
 */
#include "engine/input/input.h"

namespace ember {

using Kind = InputEvent::Kind;

Input& Input::main() {
    static Input input;
    return input;
}

void Input::PointerMove(Vec2 position) {
    pointer_ = position;
    // Only the last of several moves in a row is kept; a move after a press or key stays separate,
    // so the order survives.
    if (!events_.empty() && events_.back().kind == Kind::pointer_move) events_.pop_back();
    events_.push_back({.kind = Kind::pointer_move, .position = position});
}

void Input::PointerDown(Vec2 position) {
    if (pointer_held_) return;
    pointer_ = position;
    pointer_held_ = true;
    pointer_pressed_ = true;
    events_.push_back({.kind = Kind::pointer_down, .position = position});
}

void Input::PointerUp(Vec2 position) {
    if (!pointer_held_) return;
    pointer_ = position;
    pointer_held_ = false;
    events_.push_back({.kind = Kind::pointer_up, .position = position});
}

void Input::Wheel(Vec2 notches) {
    // A wheel turn has no position of its own and takes the pointer's last one.
    events_.push_back({.kind = Kind::wheel, .position = pointer_, .wheel = notches});
}

void Input::KeyDown(Key key) {
    // back_pressed_ outlasts KeyUp until EndFrame, so a press and release within one frame is
    // still seen.
    if (key == Key::back) back_held_ = back_pressed_ = true;
    events_.push_back({.kind = Kind::key, .position = pointer_, .key = key});
}

void Input::KeyUp(Key key) {
    if (key == Key::back) back_held_ = false;
}

void Input::TextInput(std::string text) {
    events_.push_back({.kind = Kind::text, .position = pointer_, .text = std::move(text)});
}

void Input::TextEditing(std::string text) {
    events_.push_back({.kind = Kind::composition, .position = pointer_, .text = std::move(text)});
}

void Input::EndFrame() {
    events_.clear();
    // What is still held, and where the pointer is, carries over to the next frame.
    pointer_pressed_ = false;
    back_pressed_ = false;
}

}  // namespace ember
