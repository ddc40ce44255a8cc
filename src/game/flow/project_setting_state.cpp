/*
 * Sets up the services, then the screen, the drag threshold and analytics, and hands over to the
 * login.
 */
#include "game/flow/project_setting_state.h"

#include "base/numbers.h"
#include "engine/canvas/event_system.h"
#include "engine/engine.h"
#include "engine/render/screen.h"
#include "game/core/project.h"
#include "platform/platform.h"

namespace ember {
namespace {

constexpr double kDragThresholdCentimetres = 0.5;
constexpr double kCentimetresPerInch = 2.54;

}  // namespace

Routine ProjectSettingState::OnEnter() {
    co_await Project::main().SetupAsync();

    Engine::main().keep_screen_awake = true;
    // Half a centimetre in pixels, so that a drag takes the same finger movement on a dense screen
    // as on a coarse one: at 254 dots per inch, 0.5 * 254 / 2.54 gives 50.
    EventSystem::main().drag_threshold =
        Saturate(kDragThresholdCentimetres * Screen::main().dots_per_inch / kCentimetresPerInch);

    platform::Analytics& analytics = *platform::Current().analytics;
    analytics.ActivateApp();
    analytics.SetCollectionEnabled(true);
    // On another kind of platform the property is left unset.
    if (const auto kind = platform::Current().device.kind; kind != platform::PlatformKind::other) {
        analytics.SetUserProperty("sign_up_method",
                                  kind == platform::PlatformKind::android ? "Google" : "Apple");
    }
    analytics.SetSessionTimeout(std::chrono::minutes(30));

    Project::main().state_machine.Run(Project::SceneState::Login);
}

}  // namespace ember
