#include "game/flow/login_state.h"

#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/social/entry.h"
#include "game/ui/message/messages.h"
#include "game/ui/title/title_page.h"
#include "game/ui/title/version_check_page.h"
#include "platform/platform.h"

namespace ember {
namespace {

constexpr double kTitleSeconds = 1;
constexpr double kUpdateCheckSeconds = 10;

// An answer that lacks `member` is no answer: it must not pass for another version or a nameless account.
Task<ServerResponse> RequestMember(platform::Call call, std::string member) {
    while (true) {
        const ServerResponse response = co_await BackEndAssistant::main().RequestUntilAnswered(call);
        if (!response.Text(member).empty() || !response.Record(member).empty()) co_return response;
        co_await OfferRetryOrQuit(Phrase("ui/connect/network_error_msg"));
    }
}

// An update that succeeds replaces the app, so whoever is still here is sent to the store.
Routine StartImmediateUpdate() {
    platform::AppStore& store = *platform::Current().app_store;
    const Future<bool> available;
    store.CheckForUpdate([available](bool answer) { available.Set(answer); });
    if ((co_await WithTimeout(available, kUpdateCheckSeconds)).value_or(false)) {
        const Future<bool> ended;
        store.StartImmediateUpdate([ended] { ended.Set(true); });
        co_await ended;
    }
    OpenPage<VersionCheckPage>(SafeAreaType::front_safe_area);
}

Routine CheckNickName(Ref<TitlePage> title) {
    const ServerResponse account = co_await RequestMember(platform::calls::GetUserInfo(), "row");
    CurrentUser::main().name = platform::TextOf(account.Record("row"), "nickname");
    if (!CurrentUser::main().name.empty()) co_return;
    // Nothing is on its way while the player thinks of a name, and the line would show under the dialog.
    if (title) title->SetLoading("");
    co_await CreateNickName();
    if (title) title->SetLoading(Phrase("title/connecting"));
    Online::LogMilestone("2_nickname");
}

}  // namespace

Routine LoginState::OnEnter() {
    const Ref<TitlePage> title = TitlePage::Show();
    co_await WaitWithDelay([title] { return title->state() == Page::State::Opened; }, kTitleSeconds);
    Online::LogMilestone("title");

    const ServerResponse latest = co_await RequestMember(platform::calls::LatestVersion(), "version");
    title->SetLoading("");
    if (latest.Text("version") != Project::version) co_return co_await StartImmediateUpdate();

    co_await AskForConsent();
    co_await SignIn();
    title->SetLoading(Phrase("title/connecting"));
    co_await CheckNickName(title);
    Online::LogMilestone("login");
    Project::main().state_machine.Run(Project::SceneState::Loading);
}

}  // namespace ember
