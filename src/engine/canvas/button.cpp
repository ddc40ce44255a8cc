/*
 * Turns pointer calls into a look and a click. A press sets held_, looks_pressed_ follows it while
 * the pointer leaves and returns, and Redraw works out sprite, offsets and scale afresh from the
 * flags.
 */
#include "engine/canvas/button.h"

#include "engine/canvas/elements.h"
#include "engine/render/sprite_library.h"

namespace ember {
namespace {

constexpr double kSinkDepth = 8;
constexpr double kPressedScale = 0.94;
constexpr double kDisabledOpacity = 0.8;

const WidgetElement<Button> kElement{"button"};

}  // namespace

void Button::Click() {
    if (!visible() || !IsInteractable()) return;
    // The shared signal goes first, so its listeners run before this button's own.
    used.Raise();
    clicked.Raise();
}

void Button::ShowPressed(bool pressed) {
    if (std::exchange(looks_pressed_, pressed) != pressed) Redraw();
}

void Button::OnPointerDown(const PointerEvent&) {
    held_ = IsInteractable();
    ShowPressed(held_);
}

void Button::OnPointerUp(const PointerEvent&) {
    held_ = false;
    ShowPressed(false);
}

void Button::OnPointerEnter(const PointerEvent&) {
    // held_ outlasts an exit, so a pointer that comes back during the press shows the button
    // pressed again.
    ShowPressed(held_);
}

void Button::OnPointerExit(const PointerEvent&) {
    ShowPressed(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::OnLoad(const TemplateNode& node) {
    // Both fields are read before the base call, because that ends in Redraw, which uses them.
    disabled_sprite_ = ReadSprite(node, "disabled-sprite");
    feedback_ = node.Flag("feedback", true);
    Control::OnLoad(node);
}

void Button::OnDisable() {
    held_ = false;
    ShowPressed(false);
}

void Button::Redraw() {
    if (!feedback_) return;
    const bool pressed = looks_pressed_ && interactable();
    Image* face = image();
    const Sprite* sunk = nullptr;
    if (face) {
        if (pressed && face->sprite()) sunk = SpriteLibrary::main().Find(face->sprite()->name + "_down");
        face->stand_in = interactable() ? sunk : disabled_sprite_;
        face->grey = !interactable() && !disabled_sprite_;
    }
    for (Object* child : object().children()) {
        child->pose.offset.y = sunk ? -kSinkDepth : 0;
        child->pose.opacity = interactable() ? 1 : kDisabledOpacity;
    }
    const double scale = pressed && !sunk ? kPressedScale : 1;
    object().pose.stretch = {scale, scale};
    // Keeps the centre in place while shrinking: a centre at 100 scales to 94, and the offset adds
    // 6.
    object().pose.offset = RectOf(*this).rect().centre() * (1 - scale);
}

}  // namespace ember
