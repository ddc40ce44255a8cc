#include "engine/scene/scene.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/social/settings/setting_page.h"

namespace ember {
namespace {

// A switch that takes no input is drawn faded.
constexpr double kFadedSwitch = 0.45;

void TakeInput(ToggleMenu& toggle, bool interactable) {
    toggle.set_interactable(interactable);
    toggle.object().opacity = interactable ? 1 : kFadedSwitch;
}

// Registers the device's token, or deletes it, by the option.
void SendPushOption() {
    Scene::main().Start(BackEndAssistant::main().RegisterNotification());
}

}  // namespace

void NotificationSettingController::Bind() {
    disposer += OnValueChanged(tgl_push, [this](bool on) { OnValueChangedPush(on); });
    disposer += OnValueChanged(tgl_night_push, [this](bool on) { OnValueChangedNightPush(on); });
}

void NotificationSettingController::Shown() {
    tgl_push->Take(CurrentUser::main().enable_push);
    SetupNightToggle();
}

void NotificationSettingController::SetupNightToggle() {
    CurrentUser& user = CurrentUser::main();
    if (!user.enable_push) {
        user.enable_night_push = false;
        TakeInput(*tgl_night_push, false);
    }
    tgl_night_push->Take(user.enable_night_push);
}

void NotificationSettingController::OnValueChangedPush(bool isOn) {
    CurrentUser::main().enable_push = isOn;
    tgl_push->SetText(isOn);
    if (isOn) {
        // Night messages stay off until the player asks for them again.
        TakeInput(*tgl_night_push, true);
    } else {
        SetupNightToggle();
    }
    SendPushOption();
}

void NotificationSettingController::OnValueChangedNightPush(bool isOn) {
    CurrentUser::main().enable_night_push = isOn;
    tgl_night_push->SetText(isOn);
}

}  // namespace ember
