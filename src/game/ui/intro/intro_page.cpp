/*
 * Plays the story intro as a coroutine: for each of six scenes it activates the scene's object,
 * writes its text and waits for its clip, then closes the page. The skip button starts a second
 * routine that pauses the running clips, asks, and either closes the page or resumes the clips at
 * their old speeds.
 */
#include "game/ui/intro/intro_page.h"

#include "game/core/audio_assistant.h"
#include "game/core/content_animator.h"
#include "game/ui/intro/skip_page.h"

namespace ember {
namespace {

const ComponentClass<IntroPage> kClass;

constexpr int kScenes = 6;

struct PausedClip {
    Ref<ContentAnimator> player;
    std::string name;
    double speed = 1;
};

// The figures of a scene have clips of their own, which must stay in step with the page's.
std::vector<PausedClip> PauseClips(const Object& page) {
    std::vector<PausedClip> paused;
    for (ContentAnimator* player : page.GetAllInChildren<ContentAnimator>()) {
        for (const std::string& name : player->GetClipNames()) {
            // A clip already at speed 0 is left out, so resuming does not touch what was stopped
            // before the question.
            if (!player->IsPlaying(name) || player->speed() == 0) continue;
            paused.push_back({player, name, player->speed()});
            player->Pause(name);
        }
    }
    return paused;
}

}  // namespace

void IntroPage::Bind() {
    disposer += OnClick(btn_skip, [this] {
        // A second question would end the wait of the first, which lets the story run on behind it.
        if (!asking_.running()) asking_ = Start(RoutineSkip());
    });
}

void IntroPage::Open() {
    Page::Open();
    AudioAssistant::main().PlayBGM("intro");
    Start(RoutineIntro());
}

void IntroPage::Close() {
    // Also ends the story routine when a skip closes the page, so no further scene starts.
    StopAllRoutines();
    AudioAssistant::main().StopBGM();
    Page::Close();
}

Routine IntroPage::RoutineIntro() {
    for (int number = 1; number <= kScenes; ++number) {
        // Gives Scene_01 to Scene_06 for objects and clips; the text keys are unpadded, as in
        // intro/scene_1.
        const std::string name = Format("Scene_{0:00}", number);
        const Ref<Object> scene = scenes->Find(name);
        scene->SetActive(true);
        txt_story->set_text(Phrase(Format("intro/scene_{0}", number)));
        co_await animator->PlayAndWait(name);
        // The last scene plays no exit clip and stays active until the page closes.
        if (number == kScenes) break;
        co_await animator->PlayAndWait(name + "_Out");
        scene->SetActive(false);
    }
    Close();
}

Routine IntroPage::RoutineSkip() {
    const std::vector<PausedClip> paused = PauseClips(object());
    const auto question = OpenPage<SkipPage>(SafeAreaType::front_safe_area);
    co_await UntilClosed(question);
    if (question && question->skip) co_return Close();
    for (const PausedClip& clip : paused) clip.player->SetSpeed(clip.name, clip.speed);
}

}  // namespace ember
