/*
 * Takes the player from the title to play. The tables load behind the title, whose closing is
 * awaited before the player's data is loaded; then the stored first login decides between the
 * intro and the main stage. An exception from these steps ends in OnEnter, which logs it and shows
 * a message to quit.
 */
#include "game/flow/loading_state.h"

#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/items/quest_assistant.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/server/profile_assistant.h"
#include "game/shop/entry.h"
#include "game/social/entry.h"
#include "game/ui/loading_page.h"
#include "game/ui/message/messages.h"
#include "game/ui/title/title_page.h"

namespace ember {
namespace {

Routine LoadTables(Ref<TitlePage> title) {
    title->SetServerName();
    // Held until this routine ends, so that progress reaches the title while SetupAsync runs.
    const Subscription progress =
        ChartAssistant::main().on_progress.Subscribe([title](const ChartProgress& now) {
            // The divisor is at least 1, so a total of 0 does not divide by zero; 30 of 120 charts
            // give 0.25.
            title->SetLoading(
                now.Text(), static_cast<double>(now.loaded_chart_count) / std::max(now.all_charts_count, 1));
        });
    co_await ChartAssistant::main().SetupAsync();
    LocalizationAssistant::main().LearnLanguage(LocalizationAssistant::main().current_language);
}

Routine Load() {
    const Ref<TitlePage> title = TitlePage::Show();
    co_await LoadTables(title);
    title->AllowTouch();
    co_await UntilClosed(title);

    LoadingPage::Show();
    co_await LoadPlayer();
    StartChat();

    const CurrentUser& user = CurrentUser::main();
    Online::SetUserID();
    Online::BigQueryLog("log_game_connect", {{"platform_type", static_cast<int>(user.device.login_type)},
                                             {"platform_id", user.session.federation_id}});
    if (user.first_login_ticks() <= 0) {
        Project::main().state_machine.Run(Project::SceneState::Intro);
    } else {
        Project::RunMainStage();
    }
}

}  // namespace

Routine LoadPlayer() {
    Online::main().SetupADS();
    Online::main().SetupIAP();
    // These steps are awaited one by one: the profile is in before abilities, ranking and quests
    // are set up, and the shop starts last.
    co_await ProfileAssistant::main().LoadMyData();
    co_await AbilityAssistant::main().SetupAsync();
    co_await ProfileAssistant::main().SetupPowerRanking();
    co_await BackEndAssistant::main().RegisterNotification();
    co_await QuestAssistant::main().SetupAsync();
    StartShop();
}

// The services deal with the failures that they expect. Any other must not leave the spinner up for good.
Routine LoadingState::OnEnter() {
    try {
        // Load must be awaited inside the try, not merely started, for its exceptions to reach the
        // catch.
        co_await Load();
    } catch (const std::exception& error) {
        LogError("loading failed: {}", error.what());
        ShowMessage(QuitMessage(Phrase("ui/connect/exit_btn"), Phrase("title/load_failed_msg")));
    }
}

}  // namespace ember
