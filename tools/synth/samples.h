// Sound as numbers between -1 and 1, and its way into a file.
#pragma once

#include <string>
#include <vector>

namespace ember::synth {

// The rate of the game's mixer, so that nothing is resampled.
constexpr double kSampleRate = 44100;

using Samples = std::vector<float>;
// One channel, or left and right.
using Channels = std::vector<Samples>;

size_t SampleCount(double seconds);
float Peak(const Samples& samples);
// The root mean square of the loudest stretch of that many seconds.
double Loudness(const Samples& samples, double seconds);
void Amplify(Samples& samples, double gain);
// Adds `source` from sample `start` on, lengthening `target` if need be.
void AddInto(Samples& target, const Samples& source, size_t start, double gain);

// A 16-bit WAV file.
std::string EncodeWav(const Channels& channels);

}  // namespace ember::synth
