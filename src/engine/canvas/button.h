#pragma once

#include "engine/canvas/control.h"
#include "engine/canvas/image.h"

namespace ember {

// Raises `clicked` for a tap. While pressed, one whose sprite has a "_down" twin sinks, and any other shrinks
// a little. While not interactable it turns grey.
class Button : public Control {
public:
    // As a tap would: nothing happens unless it is shown and interactable.
    void Click();
    // The "Pressed" and "Normal" looks.
    void ShowPressed(bool pressed);
    // Its own picture, if it has one.
    Image* image() const { return object().Get<Image>(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Signal<> clicked;

protected:
    void OnLoad(const TemplateNode& node) override;
    void OnDisable() override;
    void Redraw() override;

private:
    const Sprite* disabled_sprite_ = nullptr;
    // Off for the invisible areas that only catch a tap.
    bool feedback_ = true;
    bool held_ = false;
    bool looks_pressed_ = false;
};

}  // namespace ember
