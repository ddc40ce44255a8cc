#include "game/ui/intro/intro_page.h"

#include "game/core/audio_assistant.h"
#include "game/core/content_animator.h"
#include "game/ui/intro/skip_page.h"

namespace ember {
namespace {

const ComponentClass<IntroPage> kClass;

constexpr int kScenes = 6;

}  // namespace

void IntroPage::Bind() {
    disposer += OnClick(btn_skip, [this] { Start(RoutineSkip()); });
}

void IntroPage::Open() {
    Page::Open();
    AudioAssistant::main().PlayBGM("intro");
    Start(RoutineIntro());
}

void IntroPage::Close() {
    StopAllRoutines();
    AudioAssistant::main().StopBGM();
    Page::Close();
}

Routine IntroPage::RoutineIntro() {
    for (int number = 1; number <= kScenes; ++number) {
        const std::string name = Format("Scene_{0:00}", number);
        const Ref<Object> scene = scenes->Find(name);
        scene->SetActive(true);
        txt_story->set_text(Phrase(Format("intro/scene_{0}", number)));
        co_await animator->PlayAndWait(name);
        if (number == kScenes) break;
        co_await animator->PlayAndWait(name + "_Out");
        scene->SetActive(false);
    }
    Close();
}

Routine IntroPage::RoutineSkip() {
    SetStorySpeed(0);
    const auto question = OpenPage<SkipPage>(SafeAreaType::front_safe_area);
    co_await UntilClosed(question);
    if (question && question->skip) {
        Close();
    } else {
        SetStorySpeed(1);
    }
}

// The figures of a scene have clips of their own, which must stay in step with the page's.
void IntroPage::SetStorySpeed(double speed) {
    for (ContentAnimator* player : object().GetAllInChildren<ContentAnimator>()) {
        for (const std::string& clip : player->GetClipNames()) {
            if (player->IsPlaying(clip)) player->SetSpeed(clip, speed);
        }
    }
}

}  // namespace ember
