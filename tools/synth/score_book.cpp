/*
 * Loads scores from a folder of XML files and renders their sounds and tracks. The constructor
 * merges the files into one document and builds the instruments; sounds, tracks, tunes and bands
 * are looked up only when rendered. RenderSound and RenderTrack work out the timing, Perform turns
 * each play element into notes on a Mix, and the Mix masters the result. Errors pass through
 * Within, which puts the element at fault in front of the message.
 */
#include "tools/synth/score_book.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "tools/synth/mix.h"
#include "tools/synth/notation.h"

namespace ember::synth {
namespace {

// Only sizes the memory set aside for a track; longer ones still work.
constexpr double kLongTrackSeconds = 180;

// The tone settings that are plain numbers, as attribute name and member. Configure refuses a name
// that is neither here nor handled there by hand.
const std::map<std::string_view, double Tone::*> kToneNumbers{
    {"level", &Tone::level},
    {"ratio", &Tone::ratio},
    {"attack", &Tone::attack},
    {"decay", &Tone::decay},
    {"sustain", &Tone::sustain},
    {"release", &Tone::release},
    {"bend", &Tone::bend},
    {"bend-time", &Tone::bend_time},
    {"slide", &Tone::slide},
    {"vibrato", &Tone::vibrato},
    {"vibrato-rate", &Tone::vibrato_rate},
    {"fm", &Tone::fm},
    {"fm-ratio", &Tone::fm_ratio},
    {"cutoff", &Tone::cutoff},
    {"sweep", &Tone::sweep},
    {"resonance", &Tone::resonance},
};

// The default stands in for a missing attribute only; one that is present is always parsed.
double Number(pugi::xml_node node, const char* name, double otherwise) {
    const pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? Parse<double>(attribute.value()) : otherwise;
}

template <class Enum>
Enum Choice(pugi::xml_attribute attribute) {
    if (const auto choice = EnumFromName<Enum>(attribute.value())) return *choice;
    throw std::runtime_error(fmt::format("unknown {} \"{}\"", attribute.name(), attribute.value()));
}

// Touches only the settings that `node` names, which lets ReadInstrument lay a tone's attributes
// over the shared ones.
void Configure(Tone& tone, pugi::xml_node node) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "wave") {
            tone.wave = Choice<Wave>(attribute);
        } else if (name == "filter") {
            tone.filter = Choice<Filter>(attribute);
        } else if (kToneNumbers.contains(name)) {
            tone.*kToneNumbers.at(name) = Parse<double>(attribute.value());
        } else if (name != "name") {
            // Refusing unknown names makes a misspelt setting an error instead of a silent
            // default. "name" is let through because an instrument element carries it too.
            throw std::runtime_error(fmt::format("a tone has no \"{}\"", name));
        }
    }
}

// Attributes of the instrument are the defaults of its tones. With decay 0.5 on the instrument, a
// tone that sets only its level also decays in 0.5 seconds. Without tone children, the instrument
// itself is the single tone.
Instrument ReadInstrument(pugi::xml_node node) {
    Tone shared;
    Configure(shared, node);
    Instrument instrument;
    for (const pugi::xml_node tone : node.children("tone"))
        Configure(instrument.tones.emplace_back(shared), tone);
    if (instrument.tones.empty()) instrument.tones.push_back(shared);
    return instrument;
}

// Runs `action`, and names `node` in whatever it throws.
template <class Action>
void Within(pugi::xml_node node, Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        // Nested calls build a path from the outside in, such as: section "verse": play "bass":
        // unknown instrument. The name shown is the value of the element's first attribute,
        // whichever that is.
        throw std::runtime_error(
            fmt::format("{} \"{}\": {}", node.name(), node.first_attribute().value(), error.what()));
    }
}

}  // namespace

ScoreBook::ScoreBook(const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : ListFiles(folder, ".xml")) {
        pugi::xml_document source;
        if (const pugi::xml_parse_result result = source.load_file(file.c_str()); !result) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), result.description()));
        }
        for (const pugi::xml_node node : source.document_element().children()) {
            const char* name = node.attribute("name").value();
            // Names need to be unique only within a kind and across all files, so a tune and a
            // track may share one.
            if (document_.find_child_by_attribute(node.name(), "name", name)) {
                throw std::runtime_error(
                    fmt::format("{}: a second {} \"{}\"", file.string(), node.name(), name));
            }
            // A deep copy, because `source` is destroyed at the end of each round.
            document_.append_copy(node);
        }
    }
    // Runs after all files are merged, so a faulty instrument is reported at loading rather than
    // at its first note.
    for (const pugi::xml_node node : document_.children("instrument")) {
        Within(node, [&] { instruments_[node.attribute("name").value()] = ReadInstrument(node); });
    }
}

std::vector<std::string> ScoreBook::Names(const std::string& kind) const {
    std::vector<std::string> names;
    for (const pugi::xml_node node : document_.children(kind.c_str()))
        names.emplace_back(node.attribute("name").value());
    return names;
}

pugi::xml_node ScoreBook::Find(const std::string& kind, const std::string& name) const {
    const pugi::xml_node node = document_.find_child_by_attribute(kind.c_str(), "name", name.c_str());
    if (!node) throw std::runtime_error(fmt::format("unknown {} \"{}\"", kind, name));
    return node;
}

// Plays every play element of `players`, which may be a sound, a section or a band, over the same
// passage. Notes are added to whatever `mix` already holds.
void ScoreBook::Perform(pugi::xml_node players, const Passage& passage, Mix& mix) const {
    for (const pugi::xml_node play : players.children("play")) {
        Within(play, [&] {
            const auto instrument = instruments_.find(play.attribute("on").value());
            if (instrument == instruments_.end()) throw std::runtime_error("unknown instrument");
            // An element without text of its own plays the passage's tune.
            const Line line{play.text() ? play.text().get() : passage.tune, Number(play, "unit", 1),
                            ParsePitch(play.attribute("base").as_string("C4"))};
            // Added after the notes are read, so it also moves notes out of the octave above
            // `base`. It may be a fraction of a semitone.
            const double transpose = passage.transpose + Number(play, "transpose", 0);
            // Changes how long a note sounds but not when the next one starts: 0.5 makes a line
            // staccato.
            const double held = Number(play, "hold", 1);
            // A play element's own reverb replaces that of the element around it.
            const Placement placement{Number(play, "volume", 1), Number(play, "pan", 0),
                                      Number(play, "reverb", Number(players, "reverb", 0))};
            // With a harmony the line repeats until the chords end; without one it is played once.
            for (const Note& note : passage.harmony ? ReadNotes(line, *passage.harmony) : ReadNotes(line)) {
                // The mix remembers this instrument by address, which holds because the
                // instruments are filled in only by the constructor.
                mix.Add(instrument->second, note.pitch + transpose,
                        passage.start + note.start * passage.step_seconds,
                        note.length * passage.step_seconds * held,
                        {placement.volume * note.strength, placement.pan, placement.reverb});
            }
        });
    }
}

std::vector<Channels> ScoreBook::RenderSound(const std::string& name) const {
    const pugi::xml_node sound = Find("sound", name);
    std::vector<Channels> variants;
    Within(sound, [&] {
        // Each word is a transposition in semitones and gives one finished sound: "0 2 -1" makes
        // three. Each has a mix of its own, so they are mastered separately.
        for (const std::string& transpose : Words(sound.attribute("variants").as_string("0"))) {
            Mix mix(1, 0);
            Perform(sound,
                    {.step_seconds = Number(sound, "step", 0.06), .transpose = Parse<double>(transpose)},
                    mix);
            variants.push_back(std::move(mix).AsEffect(Number(sound, "volume", 0.7)));
        }
    });
    return variants;
}

Channels ScoreBook::RenderTrack(const std::string& name) const {
    const pugi::xml_node track = Find("track", name);
    // A step is half a beat.
    const double step_seconds = 30 / Number(track, "tempo", 120);
    const double bar_length = 2 * Number(track, "beats", 4);
    Mix mix(2, kLongTrackSeconds);
    double time = 0;
    for (const pugi::xml_node section : track.children("section")) {
        Within(section, [&] {
            const pugi::xml_node tune = Find("tune", section.attribute("tune").value());
            const Harmony harmony(tune.attribute("chords").value(), bar_length);
            // Points to the local `harmony`, so the passage must not be used beyond this section.
            const Passage passage{time, step_seconds, 0, &harmony, tune.text().get()};
            Perform(section, passage, mix);
            // Bands play over the same chords as the section and start with it, because time moves
            // on only after all of them.
            for (const std::string& band : Words(section.attribute("with").value())) {
                Perform(Find("band", band), passage, mix);
            }
            time += harmony.length() * step_seconds;
        });
    }
    // AsLoop folds the tail back with a modulo by the length, which therefore must not be zero.
    if (time == 0) throw std::runtime_error(fmt::format("track \"{}\" is empty", name));
    return std::move(mix).AsLoop(time);
}

}  // namespace ember::synth
