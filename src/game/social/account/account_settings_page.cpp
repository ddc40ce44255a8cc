#include "engine/canvas/pointer.h"
#include "game/core/localization_assistant.h"
#include "game/core/project.h"
#include "game/core/true_time.h"
#include "game/server/bounded_wait.h"
#include "game/server/current_user.h"
#include "game/server/profile_assistant.h"
#include "game/server/user_utils.h"
#include "game/social/entry.h"
#include "game/ui/controls.h"
#include "game/ui/message/messages.h"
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

// The icon of each kind of account; an unknown kind has none.
const char* IconOf(LoginType type) {
    switch (type) {
        case LoginType::Google:
            return "ic_provider_1";
        case LoginType::Apple:
            return "ic_provider_2";
        case LoginType::Guest:
            return "ic_guest";
        default:
            return "";
    }
}

// The pending changes, waited for a bounded time together with whatever else is still unconfirmed.
Routine SaveForGood() {
    const Future<bool> saved = ProfileAssistant::main().BackEndTableUpdate();
    co_await UntilOrTimeout(
        [saved] { return saved.ready() && !BackEndAssistant::main().HasUnconfirmedChanges(); }, kSaveSeconds);
}

// The device keeps nothing of the account, and the next start is a first start. Nothing writes the profile
// after this.
void ForgetAccount() {
    UserUtils::RemoveProfileFromDevice();
    platform::Preferences& preferences = platform::Current().preferences;
    preferences.DeleteAll();
    preferences.Flush();
    if (const auto& connector = BackEndAssistant::main().connector) connector->SignOut();
}

void QuitForGood() {
    TrueTime::main().SetNull();
    Project::Quit();
}

class AccountSettingsPage final : public Page {
    void Bind() override {
        disposer += OnClick(btn_login, [this] {
            OpenAccountLink([self = Ref<AccountSettingsPage>(this)] {
                if (self) self->Refresh();
            });
        });
        disposer += OnClick(btn_logout, [] { StartOnce(RoutineLogout()); });
        disposer += OnClick(btn_signout, [] { StartOnce(RoutineSignout()); });
        disposer += OnClick(btn_terms, [] { Project::OpenURL(Phrase("UI/setting/info/policy1_URL")); });
        disposer += OnClick(btn_policy, [] { Project::OpenURL(Phrase("UI/setting/info/policy2_URL")); });
        disposer += OnClick(btn_privacy, [] { Project::OpenURL(Phrase("UI/setting/info/policy3_URL")); });
        disposer += LocalizationAssistant::main().refresh.Subscribe([this] { Refresh(); });
    }

    void AfterBind() override { Refresh(); }

    void Refresh() {
        const CurrentUser& user = CurrentUser::main();
        const std::string icon = IconOf(user.login_type);
        img_login_type->SetVisible(!icon.empty());
        if (!icon.empty()) img_login_type->SetSprite(icon);
        txt_login_type->set_text(user.user_id);
        txt_gamer_id->set_text(Phrase("UI/setting/info/ID") + Format(" : {0}", user.gamer_id));
        txt_version->set_text(Phrase("UI/setting/info/version") + Format(" : {0}", Project::version));
        const bool guest = user.login_type == LoginType::Guest;
        btn_login->SetVisible(guest);
        btn_logout->SetVisible(!guest);
    }

    // On the page system, so that closing the page does not stop a logout halfway.
    static void StartOnce(Routine routine) {
        static RoutineHandle running;
        if (!running.running()) running = UIAssistant::main().Start(std::move(routine));
    }

    static Routine RoutineLogout() {
        if (co_await ShowMessage(LogoutQuestionMessage()) != MessageResult::OK) co_return;
        co_await SaveForGood();
        ForgetAccount();
        co_await BoundedWait(BackEndAssistant::main().Request(platform::calls::Logout()), kLogoutSeconds);
        QuitForGood();
    }

    static Routine RoutineSignout() {
        if (co_await ShowMessage(FirstSignoutQuestionMessage()) != MessageResult::OK) co_return;
        co_await Seconds(kSecondQuestionDelay);
        if (co_await ShowMessage(LastSignoutQuestionMessage()) != MessageResult::OK) co_return;
        co_await SaveForGood();
        const BoundedAnswer answer =
            co_await BoundedWait(BackEndAssistant::main().Request(platform::calls::Withdraw("")));
        if (!answer.ok()) {
            ShowMessage(SignoutFailedMessage());
            co_return;
        }
        ForgetAccount();
        QuitForGood();
    }

    Field<Image> img_login_type{this, "img_login_type"};
    Field<Text> txt_login_type{this, "txt_login_type"};
    Field<Button> btn_login{this, "btn_login"};
    Field<Button> btn_logout{this, "btn_logout"};
    Field<Text> txt_gamer_id{this, "txt_gamer_id"};
    Field<Text> txt_version{this, "txt_version"};
    Field<Button> btn_terms{this, "btn_terms"};
    Field<Button> btn_policy{this, "btn_policy"};
    Field<Button> btn_privacy{this, "btn_privacy"};
    Field<Button> btn_signout{this, "btn_signout"};
};

const ComponentClass<AccountSettingsPage> kClass;

}  // namespace

void OpenAccountSettings() {
    OpenPage<AccountSettingsPage>(SafeAreaType::front_safe_area);
}

}  // namespace ember
