/*
 * Puts the player's sound settings between the game and the audio engine. Music and effects each
 * have a switch that is read at every request and also sets the volume to zero when off. Effects
 * pass through a buffer of recently played names, which OnUpdate empties at intervals, so that
 * many equal requests make one sound.
 */
#include "game/core/audio_assistant.h"

#include "engine/audio/audio.h"
#include "engine/canvas/control.h"
#include "engine/scene/template_registry.h"
#include "engine/scene/time.h"
#include "game/core/project.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<AudioAssistant> kClass;

constexpr double kMusicVolume = 0.5;
constexpr double kSfxVolume = 0.3;
constexpr double kMixBufferClearDelay = 0.1;

// Without a current user both music and effects count as off, so the volumes can be set before one
// exists.
bool MusicIsOn() {
    return CurrentUser::Exists() && CurrentUser::main().device.bgm_play;
}

bool EffectsAreOn() {
    return CurrentUser::Exists() && CurrentUser::main().device.fx_play;
}

}  // namespace

Routine AudioAssistant::SetupAsync() {
    ChangeMusicVolume();
    ChangeSFXVolume();
    click_sound_ = Control::used.Subscribe([this] { Shot("btn_click"); });
    co_return;
}

void AudioAssistant::PlayBGM(const std::string& track) {
    if (!MusicIsOn()) return;
    if (Audio::main().HasMusic(track)) Audio::main().SetMusic(track);
    Audio::main().PlayMusic();
}

void AudioAssistant::StopBGM() {
    Audio::main().StopMusic();
}

void AudioAssistant::Shot(const std::string& sound) {
    const int variants = Audio::main().VariantCount(sound);
    // The insert stands last, so a sound that is muted or unknown does not enter the buffer.
    if (!EffectsAreOn() || variants == 0 || !mix_buffer_.insert(sound).second) return;
    Audio::main().PlaySound(sound, variants_.Integer(0, variants));
}

void AudioAssistant::ChangeMusicVolume() {
    Audio::main().SetMusicVolume(MusicIsOn() ? kMusicVolume * Project::main().music_volume_max : 0);
}

void AudioAssistant::ChangeSFXVolume() {
    Audio::main().SetSoundVolume(EffectsAreOn() ? kSfxVolume : 0);
}

void AudioAssistant::OnUpdate() {
    // All sounds share this one clock, and adding a sound does not restart it. It runs on unscaled
    // time, so the game's speed does not affect it.
    if (mix_buffer_age_ >= kMixBufferClearDelay) {
        mix_buffer_.clear();
        mix_buffer_age_ = 0;
    }
    mix_buffer_age_ += Time::main().unscaled_delta;
}

}  // namespace ember
