/*
 * Plays one piece of music and overlapping sounds through SDL_mixer. Files are listed by name at
 * construction but loaded only for playing; a sound then stays loaded until the destructor, music
 * until StopMusic. Without an open device, names can still be looked up, and playing makes no
 * sound.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"

namespace ember {
namespace {

constexpr int kChannels = 24;

Audio* current_audio = nullptr;

auto FilesByName(const std::filesystem::path& folder) {
    std::map<std::string, std::vector<std::filesystem::path>> files;
    // Two extensions come off, so hit.1.wav and hit.2.wav are both variants of hit.
    for (const auto& file : ListFiles(folder, ".wav")) files[file.stem().stem()].push_back(file);
    return files;
}

}  // namespace

Audio::Audio(const std::filesystem::path& folder, bool open_device)
    : music_files_(FilesByName(folder / "music")), sound_files_(FilesByName(folder / "sounds")) {
    // Set before the early return, so that main() works without a device too.
    current_audio = this;
    if (!open_device) return;
    device_open_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (device_open_) {
        Mix_AllocateChannels(kChannels);
    } else {
        LogInfo("Playing without sound: {}", Mix_GetError());
    }
}

Audio::~Audio() {
    current_audio = nullptr;
    if (!device_open_) return;
    // Music and sounds are freed while the mixer is still open.
    StopMusic();
    for (const auto& [file, sound] : sounds_) Mix_FreeChunk(sound);
    Mix_CloseAudio();
}

Audio& Audio::main() {
    if (!current_audio) throw std::logic_error("there is no audio");
    return *current_audio;
}

void Audio::SetMusic(const std::string& name) {
    StopMusic();
    music_name_ = name;
}

void Audio::PlayMusic() {
    // The order matters: an unknown name leaves music_playing_ alone, while a known one sets it
    // even without a device. A second call does not restart the music.
    if (!HasMusic(music_name_) || std::exchange(music_playing_, true) || !device_open_) return;
    const auto& file = music_files_.at(music_name_).front();
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    music_ = music;
    if (!music || Mix_PlayMusic(music, -1) != 0)
        LogError("cannot play {}: {}", file.string(), Mix_GetError());
}

void Audio::StopMusic() {
    music_playing_ = false;
    if (music_) Mix_FreeMusic(static_cast<Mix_Music*>(std::exchange(music_, nullptr)));
}

void Audio::SetMusicVolume(double volume) {
    if (device_open_) Mix_VolumeMusic(Saturate(volume * MIX_MAX_VOLUME));
}

int Audio::VariantCount(const std::string& name) const {
    const auto found = sound_files_.find(name);
    return found == sound_files_.end() ? 0 : static_cast<int>(found->second.size());
}

void Audio::PlaySound(const std::string& name, int variant) {
    if (!device_open_) return;
    const auto& file = sound_files_.at(name).at(variant);
    const auto [sound, first_use] = sounds_.try_emplace(file);
    // A failed load stays in the map as null, so it is logged once and not tried again.
    if (first_use) {
        sound->second = Mix_LoadWAV(file.c_str());
        if (!sound->second) LogError("cannot play {}: {}", file.string(), Mix_GetError());
    }
    // -1 takes any free channel; when all of them are busy, the sound is dropped.
    if (sound->second) Mix_PlayChannel(-1, sound->second, 0);
}

void Audio::SetSoundVolume(double volume) {
    if (device_open_) Mix_Volume(-1, Saturate(volume * MIX_MAX_VOLUME));
}

}  // namespace ember
