#pragma once

#include "base/named_enum.h"
#include "tools/synth/samples.h"

namespace ember::synth {

EMBER_NAMED_ENUM(Wave, sine, triangle, square, saw, noise)
EMBER_NAMED_ENUM(Filter, none, low, band, high)

// One oscillator with its envelope and filter; docs/content.md explains the settings. Times are in seconds
// and intervals in semitones.
struct Tone {
    Wave wave = Wave::sine;
    double level = 1;
    double ratio = 1;

    double attack = 0.003;
    double decay = 0.2;
    double sustain = 0;
    double release = 0.05;

    double bend = 0;
    double bend_time = 0.03;
    double slide = 0;
    double vibrato = 0;
    double vibrato_rate = 5.5;
    double fm = 0;
    double fm_ratio = 1;

    Filter filter = Filter::none;
    double cutoff = 1000;
    double sweep = 0;
    double resonance = 0.7;
};

// Tones that sound together.
struct Instrument {
    std::vector<Tone> tones;

    // A note held for `seconds`, with its release. `pitch` counts semitones, middle C being 60. Every note
    // is equally loud, so that a score's volumes mean the same for all instruments.
    Samples Play(double pitch, double seconds) const;
};

}  // namespace ember::synth
