/*
 * Finishes the project's set-up before it configures analytics.
 */
#include "game/core/flow/project_setting_state.h"

#include "game/core/project.h"
#include "platform/platform.h"

namespace ember {

Routine ProjectSettingState::OnEnter() {
    co_await Project::main().SetupAsync();

    platform::Analytics& analytics = *platform::Current().analytics;
    analytics.ActivateApp();
    analytics.SetCollectionEnabled(true);
    // The value follows from the device's platform, not from an actual sign-in; on other platforms
    // the property is left unset.
    if (const auto kind = platform::Current().device.kind; kind != platform::PlatformKind::other) {
        analytics.SetUserProperty("sign_up_method", kind == platform::PlatformKind::android ? "Google" : "Apple");
    }
    analytics.SetSessionTimeout(std::chrono::minutes(30));

    Project::main().stateMachine.Run(Project::SceneState::Login);
}

}  // namespace ember
