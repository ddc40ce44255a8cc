#include "engine/input/input.h"
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/flow/intro_state.h"
#include "game/flow/loading_state.h"
#include "game/flow/login_state.h"
#include "game/flow/play_states.h"
#include "game/flow/project_setting_state.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/profile_assistant.h"
#include "game/social/entry.h"
#include "game/ui/message/message_page.h"
#include "game/ui/message/quit_message_page.h"
#include "game/ui/ui_assistant.h"
#include "platform/platform.h"
#include "platform/service/service_client.h"

namespace ember {
namespace {

// Sets the game going, reads the back key, saves when the app pauses or quits, and tells the player when the
// service is closed.
class AppFlow final : public Component {
    void OnStart() override {
        using enum Project::SceneState;
        auto& states = Project::main().state_machine;
        states.Register(ProjectSetting, std::make_unique<ProjectSettingState>());
        states.Register(Login, std::make_unique<LoginState>());
        states.Register(Loading, std::make_unique<LoadingState>());
        states.Register(Intro, std::make_unique<IntroState>());
        states.Register(Infinity, std::make_unique<InfinityState>());
        states.Register(Boss, std::make_unique<BossState>());
        states.Register(DailyBonus, std::make_unique<DailyBonusState>());
        states.Register(BrotherDungeon, std::make_unique<ModeState>("BrotherDungeonRule"));
        states.Register(Agit, std::make_unique<ModeState>("BrotherAgitRule"));
        states.Register(Defence, std::make_unique<ModeState>("DefenceRule"));
        states.Register(DamageDungeon, std::make_unique<ModeState>("DamageDungeonRule"));
        states.Register(HugeBoss, std::make_unique<ModeState>("HugeBossRule"));
        InstallSandboxPrompts();
        closed_ = BackEndAssistant::main().closed.Subscribe(OpenServerStatePage);
        states.Run(ProjectSetting);
        Start(WatchBackKey());
    }

    // Pausing and stopping the queue send what is outstanding, and wait a few seconds at most.
    void OnPause() override {
        SaveEverything();
        platform::Current().service.PauseQueue();
    }

    void OnResume() override { platform::Current().service.ResumeQueue(); }

    void OnQuit() override {
        SaveEverything();
        platform::Current().service.StopQueue();
    }

    void OnDestroy() override { StageSettingDesign::selected = nullptr; }

    static void SaveEverything() {
        Project::main().on_leaving.Raise();
        if (CurrentUser::Exists()) Guarded("saving the device profile", [] { CurrentUser::main().Save(); });
        // Without the clock the player has logged out, or has not been loaded yet.
        if (TrueTime::IsKnown()) Guarded("saving", [] { ProfileAssistant::main().BackEndTableUpdate(); });
        platform::Current().preferences.Flush();
    }

    // The back key acts on what is on top: an open page takes it and rests, and so does a question that only
    // its own buttons may answer, which stands above every page.
    static bool BackKeyTaken() {
        const MessagePage* question = UIAssistant::main().FindOpen<MessagePage>();
        return (question && !question->cancelable) || !UIAssistant::main().History().empty();
    }

    // One press acts once.
    static Routine WatchBackKey() {
        while (true) {
            co_await Until([] { return Input::main().back_held(); });
            if (BackKeyTaken()) {
                // Nothing beneath it hears the key.
            } else if (Project::main().open_bubble) {
                UIAssistant::main().onfold.Raise();
                co_await Seconds(0.1);
            } else {
                co_await UntilClosed(OpenPage<QuitMessagePage>(SafeAreaType::front_safe_area));
            }
            co_await NextFrame();
            co_await Until([] { return !Input::main().back_held(); });
        }
    }

    Subscription closed_;
};

const ComponentClass<AppFlow> kClass;

}  // namespace
}  // namespace ember
