#pragma once

#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/field.h"
#include "game/core/localization_assistant.h"

namespace ember {

// A switch of the settings, with its "on" or "off" written beside the knob.
class ToggleMenu final : public Toggle, public ILocalized {
public:
    void SetText(bool isOn);
    // Shows the stored option. Only a real change notifies, as a player's tap would.
    void Take(bool isOn) {
        SetOn(isOn);
        SetText(is_on());
    }

    void RequiredLocalizationKeys() override { SetText(is_on()); }

private:
    Field<Text> txt_switch{this, "txt_switch"};
};

}  // namespace ember
