#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace ember {

// One looping music track and overlapping one-shot sounds, from "music/<name>.wav" and "sounds/<name>.wav"
// (or "sounds/<name>.<variant>.wav") of a folder. Without an audio device it keeps its state and stays
// silent. There is one at a time.
class Audio {
public:
    Audio(const std::filesystem::path& folder, bool open_device);
    Audio(const Audio&) = delete;
    ~Audio();

    static Audio& main();

    bool HasMusic(const std::string& name) const { return music_files_.contains(name); }
    // Stops the music and puts on another track.
    void SetMusic(const std::string& name);
    // Starts the track that is on, unless it plays already.
    void PlayMusic();
    void StopMusic();
    void SetMusicVolume(double volume);

    // The recordings of one sound, of which there may be several.
    int VariantCount(const std::string& name) const;
    void PlaySound(const std::string& name, int variant);
    void SetSoundVolume(double volume);

private:
    using Files = std::map<std::string, std::vector<std::filesystem::path>>;

    bool device_open_ = false;
    Files music_files_;
    Files sound_files_;
    std::string music_name_;
    bool music_playing_ = false;
    void* music_ = nullptr;
    std::map<std::filesystem::path, Mix_Chunk*> sounds_;
};

}  // namespace ember
