/*
 * Checks the path from note text to rendered track: parsing notes against chords, playing an
 * instrument, and reporting mistakes in a score file.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "tests/support/temporary_folder.h"
#include "tools/synth/notation.h"
#include "tools/synth/score_book.h"

namespace ember::synth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<int> Pitches(const std::vector<Note>& notes) {
    std::vector<int> pitches;
    for (const Note& note : notes) pitches.push_back(note.pitch);
    return pitches;
}

TEST(Notation, ALineRepeatsAndFollowsTheChords) {
    // The line fills four steps, as do C and then Am with Bb, so it plays twice. Digits count
    // chord tones upward from the base: C gives 48, 52, 55, 60, 64, so 5 is 64. Over Bb the fifth
    // tone is 74, starting at step 6.
    const std::vector<Note> notes = ReadNotes({.text = "1 . 5:2", .base = 48}, Harmony("C Am,Bb", 4));
    EXPECT_THAT(Pitches(notes), ElementsAre(48, 64, 57, 74));
    EXPECT_EQ(notes.back().start, 6);
    EXPECT_EQ(notes.back().length, 2);
    // The star sounds the whole chord in chord order, G B D F, with the tones placed between 60
    // and 71; hence 62 follows 71.
    EXPECT_THAT(Pitches(ReadNotes({.text = "*:4"}, Harmony("G7", 4))), ElementsAre(67, 71, 62, 65));
    EXPECT_THAT(Pitches(ReadNotes({.text = "C4 F#4 Bb3"})), ElementsAre(60, 66, 58));
}

TEST(Instrument, PlaysInTune) {
    for (const Wave wave : {Wave::sine, Wave::triangle, Wave::square, Wave::saw}) {
        const Samples note = Instrument{{{.wave = wave, .sustain = 1}}}.Play(ParsePitch("A4"), 1);
        int cycles = 0;
        // Counts upward zero crossings, one per cycle, so a second of A4 gives 440. The tolerance
        // of 1 covers a crossing at either edge.
        for (size_t i = 1; i < SampleCount(1); ++i) cycles += note[i - 1] < 0 && note[i] >= 0;
        EXPECT_NEAR(cycles, 440, 1) << NameOf(wave);
    }
}

TEST(ScoreBook, NamesTheMistakeAndItsPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"<play on='pipe'>C4:8 | C4:7 |</play>", R"(section "air": play "pipe": bar 2 has 7 steps)"},
        {"<play on='pipe'>C4:3</play>", "outlast the chords"},
        {"<play on='pipe'>H4:8</play>", "\"H4\" is not a note"},
        {"<play on='pipe'/>", "no notes"},
        {"<play on='tuba'>C4</play>", "unknown instrument"},
    };
    // A fresh folder per case keeps one song.xml from meeting another. The "C4:3" case fails
    // because its repeats do not come out even with the two chords.
    for (const auto& [play, message] : cases) {
        const TemporaryFolder folder;
        WriteFile(folder.path() / "song.xml",
                  "<audio><instrument name='pipe'/><tune name='air' chords='C G'/>"
                  "<track name='song'><section tune='air'>" +
                      play + "</section></track></audio>");
        EXPECT_THAT([&] { ScoreBook(folder.path()).RenderTrack("song"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace ember::synth
