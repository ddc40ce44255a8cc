/*
 * A press starts a routine that clicks at once, waits half a second, then clicks about every tenth
 * of a second until release, exit, StopRepeating or loss of interactability.
 */
#include "game/ui/widgets/hold_button.h"

#include "engine/scene/template_registry.h"

namespace ember {
namespace {

const ComponentClass<HoldButton> kClass;

constexpr double kFirstDelay = 0.5;
constexpr double kDelay = 0.05;

}  // namespace

void HoldButton::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    Button::OnPointerDown(event);
    Restart(repeating_, Repeat());
}

void HoldButton::OnPointerUp(const PointerEvent& event) {
    repeating_.Stop();
    Button::OnPointerUp(event);
}

void HoldButton::OnPointerExit(const PointerEvent& event) {
    repeating_.Stop();
    Button::OnPointerExit(event);
}

Routine HoldButton::Repeat() {
    // Set before the first click, whose handler may call StopRepeating; set later, it would undo
    // that call.
    repeats_ = true;
    Click();
    co_await Seconds(kFirstDelay);
    while (repeats_ && IsInteractable()) {
        Click();
        ShowPressed(true);
        co_await Seconds(kDelay);
        ShowPressed(false);
        co_await Seconds(kDelay);
    }
}

}  // namespace ember
