#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>

#include "tools/synth/instrument.h"

namespace ember::synth {

class Mix;
struct Harmony;

// The instruments, sounds and tracks that the XML files of a folder describe (docs/content.md). Mistakes
// throw std::runtime_error. Several threads may render at once.
class ScoreBook {
public:
    explicit ScoreBook(const std::filesystem::path& folder);

    std::vector<std::string> Sounds() const { return Names("sound"); }
    std::vector<std::string> Tracks() const { return Names("track"); }

    // One recording for each variant.
    std::vector<Channels> RenderSound(const std::string& name) const;
    Channels RenderTrack(const std::string& name) const;

private:
    // Where a run of notes stands in the mix.
    struct Passage {
        double start = 0;
        double step_seconds = 0;
        double transpose = 0;
        const Harmony* harmony = nullptr;
        // What a <play> without notes of its own plays.
        std::string_view tune;
    };

    std::vector<std::string> Names(const std::string& kind) const;
    pugi::xml_node Find(const std::string& kind, const std::string& name) const;
    void Perform(pugi::xml_node players, const Passage& passage, Mix& mix) const;

    pugi::xml_document document_;
    std::map<std::string, Instrument> instruments_;
};

}  // namespace ember::synth
