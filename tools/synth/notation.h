// Reads the notes and chords of a score, as docs/content.md describes them. Time is counted in steps.
// Mistakes throw std::runtime_error.
#pragma once

#include <string_view>
#include <vector>

namespace ember::synth {

// "C4" is 60, "F#4" 66 and "Bb3" 58.
int ParsePitch(std::string_view name);

struct Chord {
    int root = 0;
    std::vector<int> intervals;
};

// The chords of a section, bar by bar.
struct Harmony {
    // One word for each bar; commas share a bar out evenly: "C Am Dm7,G".
    Harmony(std::string_view chords, double steps_in_bar);

    double length() const { return static_cast<double>(bars.size()) * bar_length; }
    const Chord& At(double time) const;

    std::vector<std::vector<Chord>> bars;
    double bar_length;
};

struct Note {
    double start = 0;
    double length = 0;
    int pitch = 0;
    double strength = 1;
};

struct Line {
    std::string_view text;
    // The steps that a note without a length lasts.
    double unit = 1;
    // The pitch of drum hits, and the lowest that is taken from a chord.
    int base = 60;
};

// The line played once.
std::vector<Note> ReadNotes(const Line& line);
// The line repeated until the harmony ends, which it must do together with it.
std::vector<Note> ReadNotes(const Line& line, const Harmony& harmony);

}  // namespace ember::synth
