#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace ember {

enum class Key { back, enter, backspace, erase, left, right, up, down, home, end };

struct InputEvent {
    enum class Kind { pointer_move, pointer_down, pointer_up, wheel, key, text, composition };

    Kind kind{};
    Vec2 position;
    Vec2 wheel;
    Key key{};
    std::string text;
};

// What the player did since the last frame. There is one pointer: a second finger is ignored. Positions are
// pixels of the screen, from its lower left.
class Input {
public:
    static Input& main();

    void PointerMove(Vec2 position);
    void PointerDown(Vec2 position);
    void PointerUp(Vec2 position);
    // In notches; up and right are positive.
    void Wheel(Vec2 notches);
    void KeyDown(Key key);
    void KeyUp(Key key);
    // Typed, pasted, or committed by an input method.
    void TextInput(std::string text);
    // What an input method is still composing.
    void TextEditing(std::string text);
    void EndFrame();

    Vec2 pointer() const { return pointer_; }
    // The pointer went down in this frame.
    bool pointer_pressed() const { return pointer_pressed_; }
    // Also true for a press that was over within the frame.
    bool back_held() const { return back_held_ || back_pressed_; }
    const std::vector<InputEvent>& events() const { return events_; }

    // Where text is being typed, while it is. An input method shows its candidates beside it.
    std::optional<Rect> text_area;

private:
    std::vector<InputEvent> events_;
    Vec2 pointer_;
    bool pointer_held_ = false;
    bool pointer_pressed_ = false;
    bool back_held_ = false;
    bool back_pressed_ = false;
};

}  // namespace ember
