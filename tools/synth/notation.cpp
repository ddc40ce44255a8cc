/*
 * Turns the text of a score into timed notes. A Harmony is parsed first and answers which chord
 * sounds at a given step; AppendNotes then walks the words of a line, asks it for the chord at
 * each one and lets Pitches translate the symbol. ReadNotes does this once without a harmony, or
 * again and again until the chords are used up.
 */
#include "tools/synth/notation.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <stdexcept>

#include "base/numbers.h"
#include "base/text.h"

namespace ember::synth {
namespace {

constexpr int kOctave = 12;
constexpr int kTriad = 3;
constexpr double kSoftHit = 0.5;

// Semitones above the root, by what follows the root's letter; a bare letter is a major chord.
// Pitches relies on each kind having at least kTriad entries.
const std::map<std::string_view, std::vector<int>> kChordKinds{
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}}, {"dim", {0, 3, 6}},
};

// Takes the letter and its sharp or flat off the front of `text`; gives semitones above C.
int TakeLetter(std::string_view& text) {
    // The place in the string is the number of semitones, the blanks standing for the black keys:
    // C is 0, E 4, F 5 and B 11.
    const size_t letter = text.empty() ? text.npos : std::string_view("C D EF G A B").find(text.front());
    if (letter == text.npos) throw std::runtime_error(fmt::format("\"{}\" is not a note", text));
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') - text.starts_with('b');
    if (accidental != 0) text.remove_prefix(1);
    // May leave the octave: "Cb" gives -1 and "B#" 12. ParsePitch thereby lands in the
    // neighbouring octave, and FoldAbove evens it out for chords.
    return static_cast<int>(letter) + accidental;
}

Chord ParseChord(std::string_view name) {
    const int root = TakeLetter(name);
    const auto kind = kChordKinds.find(name);
    if (kind == kChordKinds.end())
        throw std::runtime_error(fmt::format("unknown kind of chord \"{}\"", name));
    return {root, kind->second};
}

// The lowest pitch from `base` up that has the letter of `pitch`.
int FoldAbove(int base, int pitch) {
    // The second remainder is needed because % keeps the sign in C++. For base 60 and pitch 7, -53
    // % 12 is -5, which becomes 7 and gives 67.
    return base + ((pitch - base) % kOctave + kOctave) % kOctave;
}

std::vector<int> Pitches(std::string_view symbol, int base, const Chord* chord) {
    if (symbol == ".") return {};
    if (symbol == "x" || symbol == "o") return {base};
    if (chord && symbol == "*") {
        std::vector<int> pitches;
        // Each note is folded by itself, so the chord stays within an octave of `base` and its
        // root need not be lowest.
        for (const int interval : chord->intervals)
            pitches.push_back(FoldAbove(base, chord->root + interval));
        return pitches;
    }
    // Numbers climb the triad from the root, going up an octave after every third. Over G with
    // base 60, "1" is 67, "4" is 79 and "5" is 67 + 4 + 12 = 83. Text that is not a number yields
    // -1 and falls through to ParsePitch.
    if (const int rung = TryParse<int>(symbol).value_or(0) - 1; chord && rung >= 0) {
        return {FoldAbove(base, chord->root) + chord->intervals[rung % kTriad] + rung / kTriad * kOctave};
    }
    return {ParsePitch(symbol)};
}

// Gives the time at which the line ends.
double AppendNotes(const Line& line, const Harmony* harmony, double time, std::vector<Note>& notes) {
    double bar_start = time;
    for (const std::string& word : Words(line.text)) {
        if (harmony && word == "|") {
            // The comparison is exact, so bars depend on lengths such as 0.5 or 0.25, which add up
            // without rounding.
            if (time - bar_start != harmony->bar_length) {
                throw std::runtime_error(fmt::format("bar {} has {} steps",
                                                     bar_start / harmony->bar_length + 1, time - bar_start));
            }
            bar_start = time;
            continue;
        }
        const std::vector<std::string> fields = Split(word, ':');
        const double length = line.unit * (fields.size() > 1 ? Parse<double>(fields[1]) : 1);
        if (length <= 0) throw std::runtime_error(fmt::format("\"{}\" has no length", word));
        // The chord is the one at the note's start, and a note held across a change keeps it. A
        // rest gives no pitches but still moves time on.
        const std::vector<int> pitches =
            Pitches(fields[0], line.base, harmony ? &harmony->At(time) : nullptr);
        for (const int pitch : pitches) {
            // Dividing by the root of the count keeps the power of a chord equal to that of one
            // note: three notes get 0.58 each.
            notes.push_back(
                {time, length, pitch, (fields[0] == "o" ? kSoftHit : 1) / std::sqrt(pitches.size())});
        }
        time += length;
    }
    return time;
}

}  // namespace

int ParsePitch(std::string_view name) {
    const int letter = TakeLetter(name);
    // "Bb3" is 10 + 4 * 12 = 58.
    return letter + (Parse<int>(name) + 1) * kOctave;
}

Harmony::Harmony(std::string_view chords, double steps_in_bar) : bar_length(steps_in_bar) {
    for (const std::string& word : Words(chords)) {
        std::vector<Chord>& bar = bars.emplace_back();
        for (const std::string& name : Split(word, ',')) bar.push_back(ParseChord(name));
    }
}

const Chord& Harmony::At(double time) const {
    // Also stops a repeated line that does not fit: 16 steps over 24 reach the end of the chords
    // halfway through the second pass.
    if (time >= length()) throw std::runtime_error("the notes outlast the chords");
    const std::vector<Chord>& bar = bars[static_cast<size_t>(time / bar_length)];
    // With bars of 8 steps, "C Am Dm7,G" at step 20 picks the third bar; 4 / 8 * 2 is 1, so the
    // chord is G.
    return bar[static_cast<size_t>(std::fmod(time, bar_length) / bar_length *
                                   static_cast<double>(bar.size()))];
}

std::vector<Note> ReadNotes(const Line& line) {
    std::vector<Note> notes;
    AppendNotes(line, nullptr, 0, notes);
    return notes;
}

std::vector<Note> ReadNotes(const Line& line, const Harmony& harmony) {
    std::vector<Note> notes;
    double time = 0;
    while (time < harmony.length()) {
        time = AppendNotes(line, &harmony, time, notes);
        // A line without words would never move time on, and the loop would not end.
        if (time == 0) throw std::runtime_error("there are no notes");
    }
    // At catches notes that start too late; this catches a last one that starts in time but lasts
    // too long.
    if (time > harmony.length()) throw std::runtime_error("the notes outlast the chords");
    return notes;
}

}  // namespace ember::synth
