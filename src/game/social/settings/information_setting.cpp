#include "base/enum_names.h"
#include "base/log.h"
#include "engine/canvas/pointer.h"
#include "game/core/atlas_assistant.h"
#include "game/core/project.h"
#include "game/core/true_time.h"
#include "game/server/bounded_wait.h"
#include "game/server/current_user.h"
#include "game/server/failure.h"
#include "game/server/profile_assistant.h"
#include "game/server/user_utils.h"
#include "game/social/entry.h"
#include "game/social/settings/setting_page.h"
#include "game/ui/message/messages.h"
#include "game/ui/reading/reading_page.h"
#include "game/ui/ui_assistant.h"
#include "platform/platform.h"

namespace ember {
namespace {

// The longest that a logout or a deletion waits for the last save before it goes on.
constexpr double kSaveSeconds = 10;
// The service forgets the session by itself in time, so its logout is not worth a long wait.
constexpr double kLogoutSeconds = 5;
// The second question of a deletion comes only once the first has been gone this long.
constexpr double kSecondQuestionDelay = 0.3;
// Each question that finds out whether an unanswered deletion went through.
constexpr double kFindOutSeconds = 15;

// The pending changes, waited for a bounded time together with whatever else is still unconfirmed.
Routine SaveForGood() {
    const Future<bool> saved = ProfileAssistant::main().BackEndTableUpdate();
    co_await UntilOrTimeout(
        [saved] { return saved.ready() && !BackEndAssistant::main().HasUnconfirmedChanges(); }, kSaveSeconds);
}

// The device keeps nothing of the account, and the next start is a first start. Nothing writes the profile
// after this: without the server time the quit leaves the device alone.
void ForgetAccount() {
    UserUtils::RemoveProfileFromDevice();
    platform::Preferences& preferences = platform::Current().preferences;
    preferences.DeleteAll();
    preferences.Flush();
    TrueTime::main().SetNull();
    if (const auto& connector = BackEndAssistant::main().connector) connector->SignOut();
}

// On the page system, so that closing the settings does not stop a logout halfway, and only one at a time.
void StartOnce(Routine routine) {
    static RoutineHandle running;
    if (!running.running()) running = UIAssistant::main().Start(std::move(routine));
}

Routine RoutineLogout() {
    if (co_await ShowMessage(LogoutQuestionMessage()) != MessageResult::OK) co_return;
    co_await SaveForGood();
    ForgetAccount();
    co_await BoundedWait(BackEndAssistant::main().Request(platform::calls::Logout()), kLogoutSeconds);
    Project::Quit();
}

enum class AccountState { kept, gone, unknown };

// Whether the account stands after a deletion that was not answered with a success: the answer may have
// been lost after the service deleted it, and a repeat finds a dead token. The session goes with the
// account, so a kept account's session still answers or renews, and a deleted one's is gone (410).
Task<AccountState> FindAccount() {
    BackEndAssistant& gateway = BackEndAssistant::main();
    const BoundedAnswer check =
        co_await BoundedWait(gateway.Request(platform::calls::CheckAccessToken()), kFindOutSeconds);
    if (check.ok()) co_return AccountState::kept;
    if (check.outcome == WaitOutcome::timed_out || FailureOf(check.response) != Failure::expired_token) {
        co_return AccountState::unknown;
    }
    const BoundedAnswer renewed =
        co_await BoundedWait(gateway.Request(platform::calls::RefreshToken()), kFindOutSeconds);
    if (renewed.ok()) co_return AccountState::kept;
    if (renewed.outcome == WaitOutcome::failed &&
        renewed.response.kind() == protocol::ErrorKind::session_gone) {
        co_return AccountState::gone;
    }
    co_return AccountState::unknown;
}

Routine RoutineSignout() {
    if (co_await ShowMessage(FirstSignoutQuestionMessage()) != MessageResult::OK) co_return;
    co_await Seconds(kSecondQuestionDelay);
    if (co_await ShowMessage(LastSignoutQuestionMessage()) != MessageResult::OK) co_return;
    co_await SaveForGood();
    const BoundedAnswer answer =
        co_await BoundedWait(BackEndAssistant::main().Request(platform::calls::Withdraw("")));
    if (!answer.ok()) {
        const AccountState state = co_await FindAccount();
        if (state == AccountState::kept) {
            ShowMessage(SignoutFailedMessage());
            co_return;
        }
        // Not known either way: a later try finds the account gone, or deletes it.
        if (state == AccountState::unknown) {
            ShowMessage(SignoutUnknownMessage());
            co_return;
        }
        LogInfo("The account was deleted, though the answer was lost");
    }
    // No logout: the account is gone.
    ForgetAccount();
    Project::Quit();
}

}  // namespace

std::string InformationSettingController::LoginIconName(LoginType type) {
    return "Icon_" + NameOf(type);
}

void InformationSettingController::Bind() {
    disposer += OnClick(btn_login, [this] {
        OpenAccountLink([self = Ref<InformationSettingController>(this)] {
            if (self) self->Refresh();
        });
    });
    disposer += OnClick(btn_logout, [] { StartOnce(RoutineLogout()); });
    disposer += OnClick(btn_signout, [] { StartOnce(RoutineSignout()); });
    disposer += OnClick(btn_terms, [] { OpenDocument(Document::terms); });
    disposer += OnClick(btn_policy, [] { OpenDocument(Document::policy); });
    disposer += OnClick(btn_privacy, [] { OpenDocument(Document::privacy); });
    disposer += OnClick(btn_credit, [] { ShowMessage(CreditsMessage()); });
}

void InformationSettingController::RequiredLocalizationKeys() {
    if (object().active()) Refresh();
}

void InformationSettingController::Refresh() {
    const CurrentUser& user = CurrentUser::main();
    const Sprite* icon = AtlasAssistant::GetIcon(LoginIconName(user.device.login_type));
    img_login_type->set_sprite(icon);
    img_login_type->SetVisible(icon != nullptr);
    txt_login_type->set_text(user.session.user_id);
    txt_gamer_id->set_text(Phrase("UI/setting/info/ID") + Format(" : {0}", user.gamer_id));
    txt_version->set_text(Phrase("UI/setting/info/version") + Format(" : {0}", Project::version));
    const bool guest = user.device.login_type == LoginType::Guest;
    btn_login->SetVisible(guest);
    btn_logout->SetVisible(!guest);
}

}  // namespace ember
