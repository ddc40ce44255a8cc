#pragma once

#include <string>

#include "engine/canvas/control.h"
#include "engine/canvas/text.h"
#include "engine/scene/field.h"

namespace ember {

// One line of text that the player edits. Its descendants "value" (a text inside a masked box) and "caret"
// show it, and "txt_place_holder" is shown while it is empty. What is typed is never read as tags.
class TextField : public Control {
public:
    std::string text() const;
    // Control characters are dropped, and what exceeds the limit. Raises `changed` for a real change.
    void set_text(std::string_view text);
    void Focus();

    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnKey(Key key) override;
    void OnText(const std::string& typed) override;
    void OnComposition(const std::string& composing) override;
    void OnUpdateSelected() override;

    // In UTF-16 units; 0 for none.
    int character_limit = 0;
    // Shows dots in place of the characters.
    bool secret = false;

    Signal<const std::string&> changed;
    // The focus left it, for whatever reason.
    Signal<const std::string&> edit_ended;
    // The player pressed Enter.
    Signal<const std::string&> submitted;

protected:
    void OnLoad(const TemplateNode& node) override;
    void OnDisable() override;
    void Redraw() override;

private:
    // Puts `inserted` in the place of the characters from `from` up to `to`.
    void Replace(size_t from, size_t to, std::string_view inserted);
    void PlaceCaret();
    void Blur();

    Field<Text> value_{this, "value"};
    Field<RectTransform> caret_{this, "caret"};
    OptionalField<Object> placeholder_{this, "txt_place_holder"};
    std::u32string characters_;
    std::u32string composing_;
    size_t caret_index_ = 0;
    bool focused_ = false;
    double blink_seconds_ = 0;
};

}  // namespace ember
