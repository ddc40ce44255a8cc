/*
 * Edits a line of text held as code points, with a caret index between them. Typed text, deletions
 * and set_text go through Replace, which filters, limits, redraws and raises `changed`. Text that
 * an input method is still composing stays apart in composing_, and Redraw only shows it at the
 * caret. OnSelect starts editing; Blur ends it and raises `edit_ended`.
 */
#include "engine/canvas/text_field.h"

#include "base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/event_system.h"
#include "engine/scene/time.h"

namespace ember {
namespace {

constexpr double kBlinkSeconds = 1;
// Bounds what a paste can put into a field without a limit of its own.
constexpr size_t kLongestText = 4096;

const WidgetElement<TextField> kElement{"field"};

bool IsControlCharacter(char32_t character) {
    // Line breaks and tabs are among these, so pasted paragraphs run together into one line.
    return character < 0x20 || (character >= 0x7f && character < 0xa0) || character == 0x2028 ||
           character == 0x2029;
}

}  // namespace

std::string TextField::text() const {
    return ToUtf8(characters_);
}

void TextField::set_text(std::string_view text) {
    composing_.clear();
    Replace(0, characters_.size(), text);
}

void TextField::Focus() {
    EventSystem::main().Select(&object());
    // Does nothing if selecting the object has already given it the focus.
    OnSelect();
}

void TextField::OnPointerDown(const PointerEvent& event) {
    OnSelect();
    if (!focused_ || !composing_.empty()) return;
    const double x =
        (value_->object().WorldTransform().Inverse() * event.position).x - RectOf(*value_).rect().min.x;
    const auto distance = [&](size_t index) { return std::abs(value_->Layout().Caret(index).x - x); };
    caret_index_ = 0;
    // Runs up to and including the size, since the caret may stand after the last character. On a
    // tie the earlier place wins.
    for (size_t index = 1; index <= characters_.size(); ++index) {
        if (distance(index) < distance(caret_index_)) caret_index_ = index;
    }
    Redraw();
}

void TextField::OnSelect() {
    if (focused_ || !visible() || !IsInteractable()) return;
    focused_ = true;
    caret_index_ = characters_.size();
    Redraw();
}

void TextField::OnDeselect() {
    if (!focused_) return;
    // What the player sees in the field is what they mean, finished or not.
    OnText(ToUtf8(composing_));
    // Must come after OnText, which ignores an unfocused field; Blur also drops what is being
    // composed.
    Blur();
}

void TextField::OnKey(Key key) {
    // While an input method composes, the keys are its own.
    if (!focused_ || !composing_.empty()) return;
    // Both neighbours stop at the ends of the text, so backspace at index 0 erases an empty range
    // instead of wrapping around.
    const size_t before = caret_index_ - std::min<size_t>(caret_index_, 1);
    const size_t after = std::min(caret_index_ + 1, characters_.size());
    switch (key) {
        case Key::backspace:
            return Replace(before, caret_index_, {});
        case Key::erase:
            return Replace(caret_index_, after, {});
        case Key::enter:
            // Listeners hear this before `edit_ended`, which Blur raises.
            submitted.Raise(text());
            return Blur();
        case Key::back:
            return Blur();
        case Key::left:
            caret_index_ = before;
            break;
        case Key::right:
            caret_index_ = after;
            break;
        case Key::home:
        case Key::up:
            caret_index_ = 0;
            break;
        case Key::end:
        case Key::down:
            caret_index_ = characters_.size();
            break;
    }
    Redraw();
}

void TextField::OnText(const std::string& typed) {
    if (!focused_) return;
    composing_.clear();
    Replace(caret_index_, caret_index_, typed);
}

void TextField::OnComposition(const std::string& composing) {
    if (!focused_) return;
    // Not part of text() yet, so `changed` is not raised until OnText delivers the result.
    composing_ = ToCodePoints(composing);
    Redraw();
}

void TextField::OnUpdateSelected() {
    // A control that is switched off in the middle of an edit gives up the focus here.
    if (!IsInteractable()) Blur();
    if (!focused_) return;
    blink_seconds_ = std::fmod(blink_seconds_ + Time::main().unscaled_delta, kBlinkSeconds);
    caret_->object().opacity = blink_seconds_ < kBlinkSeconds / 2 ? 1 : 0;
    const Rect area = RectOf(*this).WorldRect();
    Input::main().text_area = Rect{CanvasToScreen(area.min), CanvasToScreen(area.max)};
}

void TextField::OnLoad(const TemplateNode& node) {
    character_limit = node.Integer("limit");
    secret = node.Flag("secret");
    TextStyle style = value_->style();
    // Tags must stay visible characters, because the caret is looked up in the layout by its index
    // in characters_.
    style.literal = true;
    // PlaceCaret slides a single line and looks only at x.
    style.wrap = false;
    style.min_size = 0;
    style.alignment.x = 0;
    value_->set_style(style);
    Control::OnLoad(node);
}

void TextField::OnDisable() {
    Blur();
}

void TextField::Redraw() {
    std::u32string shown = characters_;
    shown.insert(caret_index_, composing_);
    // Done after the insertion, so the composed part is masked too. One bullet for each code point
    // keeps the caret's index valid.
    if (secret) std::ranges::fill(shown, U'\u2022');
    value_->set_text(ToUtf8(shown));
    if (placeholder_) placeholder_->SetActive(shown.empty());
    caret_->SetVisible(focused_);
    blink_seconds_ = 0;
    PlaceCaret();
}

void TextField::Replace(size_t from, size_t to, std::string_view inserted) {
    const std::string old_text = text();
    // Erased before the room is measured, so replaced characters make way for new ones.
    characters_.erase(from, to - from);
    std::u32string added = ToCodePoints(inserted);
    std::erase_if(added, IsControlCharacter);
    const size_t limit = character_limit > 0 ? character_limit : kLongestText;
    // Counted in UTF-16 units, where many emoji take two. With a limit of 5, "abcd" leaves room
    // for 1, so pasting "xyz" adds "x". A text already over the limit leaves 0 rather than
    // wrapping around.
    const size_t room = limit - std::min(limit, ToUtf16(text()).size());
    added = ToCodePoints(CutToUtf16Length(ToUtf8(added), room));

    characters_.insert(from, added);
    caret_index_ = from + added.size();
    Redraw();
    // Raised last and only for a real difference, so listeners see the field already redrawn.
    if (const std::string new_text = text(); new_text != old_text) changed.Raise(new_text);
}

// Slides a text that is too long, so that the caret stays in view.
void TextField::PlaceCaret() {
    RectTransform& line = RectOf(*value_);
    // Without the focus a long text shows its beginning again.
    if (!focused_) return line.set_anchored_position({});
    const double caret_x = value_->Layout().Caret(caret_index_ + composing_.size()).x;
    const double room = line.size().x - caret_->size().x;
    const double overhang = std::max(value_->Layout().end.x - room, 0.0);
    // With room for 100 and a text 250 long, a caret at the end shifts the line by -150. Moved
    // back to 40, it shifts it by -40, which puts the caret at the left edge. The overhang keeps a
    // shortened text from leaving a gap on the right.
    const double shift =
        std::min(std::max({line.anchored_position().x, -caret_x, -overhang}), room - caret_x);
    line.set_anchored_position({shift, 0});
    caret_->set_anchored_position({caret_x + shift, 0});
}

void TextField::Blur() {
    // Cleared first, so a listener that leads back here ends nothing twice.
    if (!std::exchange(focused_, false)) return;
    composing_.clear();
    Input::main().text_area.reset();
    Redraw();
    edit_ended.Raise(text());
}

}  // namespace ember
