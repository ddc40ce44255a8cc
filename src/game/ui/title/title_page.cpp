/*
 * Runs the title screen from connecting until the player's touch. Open starts the music, the
 * loading display and two endless idle routines; SetLoading then reports progress, and AllowTouch
 * swaps that display for the touch button, whose click closes the page. Close stops the routines
 * and the music before the closing clip plays.
 */
#include "game/ui/title/title_page.h"

#include "game/core/audio_assistant.h"
#include "game/core/config.h"

namespace ember {
namespace {

const ComponentClass<TitlePage> kClass;

constexpr double kIdleFadeSeconds = 0.5;
constexpr int kRirIdleClips = 3;

}  // namespace

Ref<TitlePage> TitlePage::Show() {
    return OpenPage<TitlePage>(SafeAreaType::none_safe_area);
}

void TitlePage::PreBind() {
    const std::string language = NameOf(LocalizationAssistant::main().current_language);
    img_logo->SetSprite("logo_" + language);
    img_touch->SetSprite("touch_" + language);
}

void TitlePage::Bind() {
    disposer += OnClick(btn_touch, [this] { Close(); });
}

void TitlePage::Open() {
    AudioAssistant::main().PlayBGM("title");
    // The fields are reset after this, which clears what an earlier showing left in them. The
    // touch button stays hidden until AllowTouch, so the player cannot leave while the game is
    // still connecting.
    Page::Open();
    txt_server->set_text("");
    txt_version->set_text("");
    btn_touch->SetVisible(false);
    SetLoading(Phrase("title/connecting"));
    NextUpdate([] { LogDebug("the title is on screen"); });
    Start(RoutineTitleIdle());
    Start(RoutineRirIdle());
}

void TitlePage::OpenComplete() {
    PlaySound("voice_title");
}

void TitlePage::Close() {
    // Ends the idle loops, which have no exit of their own. The closing clip is not affected,
    // because Page::Close runs it on UIAssistant.
    StopAllRoutines();
    AudioAssistant::main().StopBGM();
    Page::Close();
}

void TitlePage::SetServerName() {
    txt_server->set_text(Config::server_name());
    // Version 1.2 with code 34 reads "v1.2.34".
    txt_version->set_text(Format("v{0}.{1}", Project::version, Project::kVersionCode));
}

// Empty text hides the whole loading display. Without `progress` the gauge is hidden and set back
// to 0, so a step of unknown length shows text alone.
void TitlePage::SetLoading(const std::string& text, std::optional<double> progress) {
    loading_canvas->SetActive(!text.empty());
    txt_loading->set_text(text);
    gauge_loading->SetVisible(progress.has_value());
    gauge_loading->set_value(progress.value_or(0));
}

void TitlePage::AllowTouch() {
    SetLoading("");
    btn_touch->SetVisible(true);
}

Routine TitlePage::RoutineTitleIdle() {
    // The idle clips wait for the opening clip to end, or they would cut into it.
    co_await WaitWithDelay([this] { return state() == State::Opened; });
    while (true) {
        title->CrossFade(Format("TITLE_IDLE0{0}", idle_choice_.Integer(1, 3)), kIdleFadeSeconds);
        // The next fade starts after 2 to 3 seconds, whether or not the current clip has ended.
        co_await Seconds(idle_choice_.Real(2, 3));
    }
}

// One draw a frame: a hero without its idle clips must not hold the frame until one plays.
Routine TitlePage::RoutineRirIdle() {
    while (true) {
        if (!rir->IsPlaying()) {
            const std::string clip = Format("idle_{0}", idle_choice_.Integer(0, kRirIdleClips));
            if (!rir->Find(clip)) LogDebug("the title's hero has no clip {}", clip);
            rir->Play(clip);
        }
        co_await NextFrame();
    }
}

}  // namespace ember
