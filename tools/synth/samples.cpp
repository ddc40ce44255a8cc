/*
 * Measures, scales and adds up runs of samples, and packs finished channels into the bytes of a
 * WAV file. The lengths and windows given in seconds go through SampleCount, so equal times always
 * mean equal numbers of samples.
 */
#include "tools/synth/samples.h"

#include <algorithm>
#include <cmath>

namespace ember::synth {
namespace {

// The lowest byte goes first: 44100 in four bytes is 44 AC 00 00. Negative samples arrive wrapped
// to size_t, whose low bytes are their two's complement.
void AppendLittleEndian(std::string& bytes, size_t value, int length) {
    for (int i = 0; i < length; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Loudness(const Samples& samples, double seconds) {
    // Must come to at least one sample, as the sum is divided by it.
    const size_t window = SampleCount(seconds);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Keeps a running sum over the last `window` samples, so the cost does not grow with the
        // window.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    // Divides by the full window even if the sound is shorter, so brief sounds count as quieter:
    // 441 samples of 1 in a window of 3528 give 0.35.
    return std::sqrt(most / static_cast<double>(window));
}

void Amplify(Samples& samples, double gain) {
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

void AddInto(Samples& target, const Samples& source, size_t start, double gain) {
    // Lengthens the target even when `gain` is 0. Mix relies on this: its echo input stays as long
    // as the dry channels, which are later resized to match it.
    target.resize(std::max(target.size(), start + source.size()));
    for (size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * static_cast<float>(gain);
}

std::string EncodeWav(const Channels& channels) {
    // The bytes between the size field and the samples: 4 for WAVE, 24 for the format chunk and 8
    // for the head of the data chunk.
    constexpr size_t kHeaderAfterSize = 36;
    // There must be at least one channel, and none may be shorter than the first.
    const size_t frames = channels.front().size();
    const size_t frame_size = 2 * channels.size();

    std::string bytes = "RIFF";
    bytes.reserve(8 + kHeaderAfterSize + frames * frame_size);
    AppendLittleEndian(bytes, kHeaderAfterSize + frames * frame_size, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // The size of the format.
    AppendLittleEndian(bytes, 1, 2);   // Plain PCM.
    AppendLittleEndian(bytes, channels.size(), 2);
    AppendLittleEndian(bytes, SampleCount(1), 4);
    AppendLittleEndian(bytes, SampleCount(1) * frame_size, 4);
    AppendLittleEndian(bytes, frame_size, 2);
    AppendLittleEndian(bytes, 16, 2);  // Bits in a sample.
    bytes += "data";
    AppendLittleEndian(bytes, frames * frame_size, 4);
    for (size_t i = 0; i < frames; ++i) {
        for (const Samples& channel : channels) {
            // Without the clamp, 1.1 would become 36044, whose low 16 bits read as -29492: a loud
            // crack.
            const long value = std::lrint(std::clamp(channel[i], -1.0f, 1.0f) * 32767);
            AppendLittleEndian(bytes, static_cast<size_t>(value), 2);
        }
    }
    return bytes;
}

}  // namespace ember::synth
