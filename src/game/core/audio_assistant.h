#pragma once

#include <set>
#include <string>

#include "base/random.h"
#include "base/signal.h"
#include "game/core/assistant.h"

namespace ember {

// Plays music and sound effects at the volumes of the player's settings. Unknown names are ignored.
class AudioAssistant final : public IAssistant<AudioAssistant>, public ISystemService {
public:
    Routine SetupAsync() override;

    // An unknown or empty name resumes the track that was on.
    void PlayBGM(const std::string& track);
    void StopBGM();
    // One sound is heard at most once in a tenth of a second, however many ask for it.
    void Shot(const std::string& sound);

    // Call after changing the settings.
    void ChangeMusicVolume();
    void ChangeSFXVolume();

private:
    void OnUpdate() override;

    Subscription click_sound_;
    std::set<std::string> mix_buffer_;
    double mix_buffer_age_ = 0;
    // Its own, so that turning the sound off does not change the game's luck.
    Random variants_;
};

inline void PlaySound(const std::string& sound) {
    if (AudioAssistant::Exists()) AudioAssistant::main().Shot(sound);
}

}  // namespace ember
