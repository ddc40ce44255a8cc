#pragma once

#include <map>
#include <tuple>

#include "tools/synth/instrument.h"

namespace ember::synth {

struct Placement {
    double volume = 1;
    // From -1 on the left to 1 on the right.
    double pan = 0;
    // How much of the note echoes in the room.
    double reverb = 0;
};

// Gathers notes, and masters them as a sound effect or as a loop of music.
class Mix {
public:
    // Sets memory aside for about `seconds`, since growing minutes of sound is slow.
    Mix(size_t channel_count, double seconds);

    // Times are in seconds. The instrument must outlive the mix.
    void Add(const Instrument& instrument, double pitch, double start, double length, Placement placement);

    // Ends when it has died away. At `volume` 1 it is as loud as an effect may be.
    Channels AsEffect(double volume) &&;
    // Lasts exactly `seconds`: whatever rings on is heard at the start, so the loop has no seam.
    Channels AsLoop(double seconds) &&;

private:
    Channels TakeWithReverb();

    Channels dry_;
    Samples echoing_;
    // Music repeats few different notes, so each is synthesised once.
    std::map<std::tuple<const Instrument*, double, double>, Samples> notes_;
};

}  // namespace ember::synth
