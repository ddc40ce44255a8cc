// Synthesises the sound effects and the music into the WAV files that the game plays.
#include <fmt/format.h>

#include <future>

#include "base/files.h"
#include "tools/content/steps.h"
#include "tools/synth/score_book.h"

namespace ember::content {
namespace {

namespace fs = std::filesystem;

void BuildAudio(const fs::path& source, const fs::path& built) {
    const fs::path folder = built / "audio";
    // The tasks share this book and the folder by reference. Both are declared before `tracks`, so
    // if something below throws, the futures are destroyed first, and each waits there for its
    // task.
    const synth::ScoreBook book(source / "audio");
    fs::remove_all(folder);
    fs::create_directories(folder / "music");

    std::vector<std::future<void>> tracks;
    for (const std::string& name : book.Tracks()) {
        // The name is copied, since the loop's reference moves on while the task still runs.
        tracks.push_back(std::async(std::launch::async, [&, name] {
            WriteFile(folder / "music" / (name + ".wav"), synth::EncodeWav(book.RenderTrack(name)));
        }));
    }
    for (const std::string& name : book.Sounds()) {
        const std::vector<synth::Channels> variants = book.RenderSound(name);
        for (size_t i = 0; i < variants.size(); ++i) {
            // Variants count from 1: three of "hit" become hit.1, hit.2 and hit.3, while a single
            // one stays "hit".
            const std::string stem = variants.size() == 1 ? name : fmt::format("{}.{}", name, i + 1);
            WriteFile(folder / "sounds" / (stem + ".wav"), synth::EncodeWav(variants[i]));
        }
    }
    // Rethrows a track's exception, which would otherwise be lost.
    for (std::future<void>& track : tracks) track.get();
}

const Step kAudio{"audio", BuildAudio};

}  // namespace
}  // namespace ember::content
