/*
 * Plays the unveiling clip before a draw and closes the page when the clip ends, which lets the
 * waiting ArtController go on to the reward page.
 */
#include "game/growth/arts/art_effect_page.h"

#include "game/core/audio_assistant.h"

namespace ember {
namespace {

const ComponentClass<ArtEffectPage> kClass;

}  // namespace

Ref<ArtEffectPage> ArtEffectPage::Play(ArtCategory category) {
    return OpenPage<ArtEffectPage>(SafeAreaType::front_safe_area,
                                   [category](ArtEffectPage& page) { page.category_ = category; });
}

void ArtEffectPage::OnLoad(const TemplateNode& node) {
    Page::OnLoad(node);
    disposer += effect->on_event.Subscribe([this](const std::string&) {
        // Turned off and on again, so that sparks already showing start anew at each clip event.
        sparks->SetActive(false);
        sparks->SetActive(true);
    });
}

void ArtEffectPage::Open() {
    Page::Open();
    // Started on opening and not on loading, since a loaded page can be opened for several draws.
    Start(PlayEffect());
}

Routine ArtEffectPage::PlayEffect() {
    shine->SetActive(IsHighQuality(category_));
    sparks->SetActive(false);
    PlaySound(IsHighQuality(category_) ? "art_unveil_rare" : "art_unveil");
    // The clip stays in the page, so that the next draw plays it again.
    co_await effect->PlayAndWait("effect");
    Close();
}

}  // namespace ember
