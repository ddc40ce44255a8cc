/*
 * Shows a ripple where the player presses, and passes a click on the field to a button under it.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer.h"
#include "engine/input/collider.h"
#include "game/core/effect.h"
#include "game/core/field_button.h"
#include "game/core/game_camera.h"
#include "game/core/pool_assistant.h"
#include "game/ui/controls.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

// Lies behind every page and takes the taps that reach the field. It also marks every touch with a ripple.
class ControlAssistant final : public Component, public PointerHandler {
    void OnUpdate() override {
        // Presses are polled here rather than taken from OnPointerClick, so a touch that a page
        // takes gets its ripple too.
        if (!Input::main().pointer_pressed() || !Project::main().is_loaded) return;
        auto* ripple = PoolAssistant::main().Emit<IEffect>("TouchEffect", *UIAssistant::main().main_canvas);
        if (!ripple) return;
        ripple->object().SetWorldPosition(ScreenToCanvas(Input::main().pointer()));
        ripple->Play();
    }

    void OnPointerClick(const PointerEvent& event) override {
        UIAssistant::main().onfold.Raise();
        for (const Collider* collider :
             Collider::AllAt(GameCamera::main().camera->ScreenToWorld(event.screen_position))) {
            // The first collider that carries a button takes the click and ends the search;
            // colliders without one are passed over.
            if (auto* button = collider->object().Get<IButton>()) return button->OnClick();
        }
    }
};

const ComponentClass<ControlAssistant> kClass;

}  // namespace
}  // namespace ember
