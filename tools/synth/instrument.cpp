/*
 * Synthesises single notes by adding up oscillators, each with its own pitch movement, envelope
 * and filter. Instrument::Play runs AddTone for each tone into one buffer and then brings the sum
 * to a fixed loudness. Inside AddTone, Frequency sets how far the phase moves per sample,
 * Oscillate turns the phase into a wave, and SweptFilter and the envelope shape it. The tones of a
 * note draw on one noise generator, seeded from the pitch alone.
 */
#include "tools/synth/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/random.h"

namespace ember::synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Kept below half the sample rate, where the tangent in Tune would run off to infinity.
constexpr double kHighestFrequency = 0.4 * kSampleRate;
// Pitch and cutoff change slowly, so they are worked out once for this many samples.
constexpr size_t kControlPeriod = 16;
constexpr double kVibratoOnset = 0.25;
constexpr double kLoudnessWindow = 0.08;

// A state-variable filter, which stays stable while its cutoff moves.
class SweptFilter {
public:
    SweptFilter(Filter kind, double resonance) : kind_(kind), damping_(1 / resonance) {}

    // Has to run before the first Pass, because gain_ and scale_ start at zero.
    void Tune(double cutoff) {
        gain_ = std::tan(std::numbers::pi * std::min(cutoff, kHighestFrequency) / kSampleRate);
        scale_ = 1 / (1 + gain_ * (gain_ + damping_));
    }

    double Pass(double input) {
        if (kind_ == Filter::none) return input;
        const double band = (band_state_ + gain_ * (input - low_state_)) * scale_;
        const double low = low_state_ + gain_ * band;
        band_state_ = 2 * band - band_state_;
        low_state_ = 2 * low - low_state_;
        if (kind_ == Filter::low) return low;
        // Scaling the band by the damping makes it peak at a gain of one whatever the resonance.
        // The high output is what band and low leave of the input.
        return kind_ == Filter::band ? band * damping_ : input - damping_ * band - low;
    }

private:
    Filter kind_;
    double damping_;
    double gain_ = 0;
    double scale_ = 0;
    double band_state_ = 0;
    double low_state_ = 0;
};

// The jump is rounded over two samples; a sharp one would alias into harsh, unrelated pitches.
double Saw(double phase, double step) {
    const double ramp = 2 * phase - 1;
    // Both ends meet at 0: at phase 0 the ramp is -1 and the correction 1, and just below phase 1
    // they are 1 and -1. `step` must stay under 0.5, or the two rounded zones would overlap.
    if (phase < step) return ramp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}

double Oscillate(Wave wave, double cycles, double step, Random& noise) {
    const double phase = cycles - std::floor(cycles);
    switch (wave) {
        case Wave::sine:
            return std::sin(kTurn * phase);
        case Wave::triangle:
            return 1 - 4 * std::abs(phase - 0.5);
        case Wave::square:
            // Two saws half a cycle apart: phase 0.25 gives -0.5 - 0.5 = -1, and phase 0.75 gives
            // 0.5 + 0.5 = 1.
            return Saw(phase, step) - Saw(phase < 0.5 ? phase + 0.5 : phase - 0.5, step);
        case Wave::saw:
            return Saw(phase, step);
        case Wave::noise:
            return noise.Real(-1, 1);
    }
    return 0;
}

double Frequency(const Tone& tone, double pitch, double time, double progress) {
    // The bend starts in full and dies away, while the slide grows evenly until the end of the
    // release.
    pitch += tone.bend * std::exp(-time / tone.bend_time) + tone.slide * progress;
    pitch += tone.vibrato * std::min(time / kVibratoOnset, 1.0) * std::sin(kTurn * tone.vibrato_rate * time);
    // Pitch 69 is 440 Hz and 12 semitones double it, so 81 gives 880 Hz.
    return tone.ratio * 440 * std::exp2((pitch - 69) / 12);
}

void AddTone(Samples& note, const Tone& tone, double pitch, double seconds, Random& noise) {
    const double length = seconds + tone.release;
    const size_t count = SampleCount(length);
    note.resize(std::max(note.size(), count));
    SweptFilter filter(tone.filter, tone.resonance);
    const double decay_per_sample = std::exp(-1 / (tone.decay * kSampleRate));
    double decayed = 1;
    double cycles = 0;
    double step = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        if (i % kControlPeriod == 0) {
            step = Frequency(tone, pitch, time, time / length) / kSampleRate;
            // `decayed` starts at 1, which leaves the cutoff as set. With a sweep of 12 it moves
            // towards twice that as the tone decays.
            filter.Tune(tone.cutoff * std::exp2(tone.sweep * (1 - decayed) / 12));
        }
        if (step * kSampleRate > kHighestFrequency) break;
        cycles += step;
        decayed *= decay_per_sample;

        const double body = std::lerp(tone.sustain, 1.0, decayed);
        // Stays at 1 until `seconds` have passed, then falls towards 0 over the release.
        const double fade = std::min((length - time) / tone.release, 1.0);
        const double envelope = std::min(time / tone.attack, 1.0) * body * fade * fade;
        // In radians, hence the division by kTurn below. It follows the body, so the modulation
        // weakens as the tone decays.
        const double push = tone.fm == 0 ? 0 : tone.fm * body * std::sin(kTurn * tone.fm_ratio * cycles);
        const double wave = Oscillate(tone.wave, cycles + push / kTurn, step, noise);
        note[i] += static_cast<float>(filter.Pass(wave) * envelope * tone.level);
    }
}

}  // namespace

Samples Instrument::Play(double pitch, double seconds) const {
    Random noise(static_cast<uint64_t>(std::lround(pitch * 100)));
    Samples note;
    for (const Tone& tone : tones) AddTone(note, tone, pitch, seconds, noise);
    // Silence is left as it is, since its gain would be a division by zero.
    if (const double loudness = Loudness(note, kLoudnessWindow); loudness > 0) Amplify(note, 1 / loudness);
    return note;
}

}  // namespace ember::synth
