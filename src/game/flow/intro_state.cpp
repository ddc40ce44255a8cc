/*
 * Plays the intro, records the first login, and starts the main stage after bringing up the
 * loading page.
 */
#include "game/flow/intro_state.h"

#include "game/core/true_time.h"
#include "game/items/economy/change.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/server/save.h"
#include "game/ui/intro/intro_page.h"
#include "game/ui/loading_page.h"

namespace ember {

Routine IntroState::OnEnter() {
    LoadingPage::Hide();
    co_await UntilClosed(OpenPage<IntroPage>(SafeAreaType::back_safe_area));

    // Set only after the intro has closed, since LoadingState picks the intro for as long as this
    // is 0 or less. A time already stored is kept.
    if (CurrentUser& user = CurrentUser::main(); user.first_login_ticks() <= 0) {
        Commit({.apply = [&user] { user.set_first_login_ticks(TrueTime::Now()); }});
    }
    Online::LogMilestone("1_intro");

    const Ref<LoadingPage> loading = LoadingPage::Show();
    co_await WaitWithDelay([loading] { return !loading || loading->state() == Page::State::Opened; }, 1);
    Project::RunMainStage();
}

}  // namespace ember
