/*
 * Places notes on a timeline, adds a room's echo and brings the result to its final level. Add
 * writes each note to the dry channels and, scaled by its reverb, to one shared echo input.
 * AsEffect and AsLoop both go through TakeWithReverb, which moves the dry channels out, so a mix
 * can be finished only once. An effect is then trimmed and faded at its end, while a loop has its
 * tail folded back onto its start.
 */
#include "tools/synth/mix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ember::synth {
namespace {

// The game turns effects down to 0.3 and music to 0.2, so both are mastered loud.
constexpr double kCeiling = 0.95;
constexpr double kEffectLoudness = 0.36;
constexpr double kEffectWindow = 0.08;
constexpr double kMusicLoudness = 0.2;
constexpr double kLimiterKnee = 0.6;
constexpr float kInaudible = 0.004f;
constexpr double kFadeSeconds = 0.02;
constexpr double kRumbleFrequency = 30;

constexpr double kRoomSeconds = 2.5;
// In samples, and without common factors, so that the echoes do not pile up into a pitch.
constexpr std::array<size_t, 6> kEchoDelays{1117, 1277, 1423, 1559, 1693, 1867};
constexpr std::array<size_t, 3> kScatterDelays{557, 347, 223};
constexpr size_t kStereoSpread = 26;
constexpr float kEchoFeedback = 0.8f;
constexpr float kEchoBrightness = 0.6f;
constexpr float kScatter = 0.5f;

// A ring that gives back each sample `length` pushes later. Push overwrites the oldest sample, so
// that has to be read first.
class Delay {
public:
    explicit Delay(size_t length) : ring_(length) {}

    float oldest() const { return ring_[next_]; }
    void Push(float sample) {
        ring_[next_] = sample;
        if (++next_ == ring_.size()) next_ = 0;
    }

private:
    Samples ring_;
    size_t next_ = 0;
};

// A Schroeder reverberator: parallel dulled echoes, smeared by all-pass filters.
void AddReverb(Samples& target, const Samples& input, size_t spread) {
    std::vector<std::pair<Delay, float>> echoes;
    // A different spread for each side makes the echoes of left and right drift apart, which
    // widens the sound.
    for (const size_t length : kEchoDelays) echoes.emplace_back(Delay(length + spread), 0);
    std::vector<Delay> scatterers(kScatterDelays.begin(), kScatterDelays.end());
    for (size_t i = 0; i < input.size(); ++i) {
        float sound = 0;
        for (auto& [delay, dulled] : echoes) {
            dulled += kEchoBrightness * (delay.oldest() - dulled);
            // The feedback must stay below 1 for the echoes to die away. The longest of the
            // kEchoDelays, about 42 ms, goes round some 59 times in kRoomSeconds, and 0.8 to the
            // power of 59 is about two millionths.
            delay.Push(input[i] + kEchoFeedback * dulled);
            sound += dulled / kEchoDelays.size();
        }
        for (Delay& delay : scatterers) {
            const float fed = sound + kScatter * delay.oldest();
            sound = delay.oldest() - kScatter * fed;
            delay.Push(fed);
        }
        target[i] += sound;
    }
}

// Takes out any constant offset, and what is too low to hear.
void RemoveRumble(Samples& samples) {
    double rumble = 0;
    for (float& sample : samples) {
        // `rumble` is a slow average that follows only what lies below about 30 Hz; taking it away
        // leaves the rest.
        rumble += (sample - rumble) * (2 * std::numbers::pi * kRumbleFrequency / kSampleRate);
        sample -= static_cast<float>(rumble);
    }
}

// Rounds off the rare peaks where many notes start together.
void Limit(Samples& samples) {
    constexpr double kRoom = kCeiling - kLimiterKnee;
    for (float& sample : samples) {
        const double excess = std::abs(sample) - kLimiterKnee;
        if (excess <= 0) continue;
        // tanh starts with a slope of 1, so the curve joins the untouched part without a corner,
        // and it levels off at kCeiling. A sample of 1.0 has an excess of 0.4 and comes out at
        // about 0.885.
        sample = static_cast<float>(std::copysign(kLimiterKnee + kRoom * std::tanh(excess / kRoom), sample));
    }
}

}  // namespace

Mix::Mix(size_t channel_count, double seconds) : dry_(channel_count) {
    // Only a reservation, which longer mixes may outgrow. TakeWithReverb uses up one kRoomSeconds
    // for the echo's tail.
    const size_t room = SampleCount(seconds + 2 * kRoomSeconds);
    for (Samples& channel : dry_) channel.reserve(room);
    echoing_.reserve(room);
}

void Mix::Add(const Instrument& instrument, double pitch, double start, double length, Placement placement) {
    // The key holds the instrument's address, so an instrument must neither move nor change while
    // the mix is in use.
    const auto [entry, is_new] = notes_.try_emplace({&instrument, pitch, length});
    Samples& note = entry->second;
    if (is_new) note = instrument.Play(pitch, length);

    for (size_t side = 0; side < dry_.size(); ++side) {
        // The squares of both shares add up to 2, so a note keeps its power wherever it is panned:
        // 1 and 1 in the middle, 0 and 1.41 on the far right. A pan beyond -1 or 1 would take the
        // root of a negative number.
        const double share = std::sqrt(side == 0 ? 1 - placement.pan : 1 + placement.pan);
        AddInto(dry_[side], note, SampleCount(start), placement.volume * share);
    }
    AddInto(echoing_, note, SampleCount(start), placement.volume * placement.reverb);
}

Channels Mix::TakeWithReverb() {
    echoing_.resize(echoing_.size() + SampleCount(kRoomSeconds));
    Channels channels = std::move(dry_);
    for (size_t side = 0; side < channels.size(); ++side) {
        channels[side].resize(echoing_.size());
        AddReverb(channels[side], echoing_, side * kStereoSpread);
        RemoveRumble(channels[side]);
    }
    return channels;
}

Channels Mix::AsEffect(double volume) && {
    Samples samples = TakeWithReverb().front();
    // The smaller gain wins: at volume 1, a loudness of 0.1 asks for 3.6, but a peak of 0.5 allows
    // only 1.9. This comes before the trimming because kInaudible refers to the final level.
    Amplify(samples,
            std::min(volume * kEffectLoudness / Loudness(samples, kEffectWindow), kCeiling / Peak(samples)));
    while (!samples.empty() && std::abs(samples.back()) < kInaudible) samples.pop_back();
    // A quarter of the sound at most, so that the fade does not swallow a very short effect.
    const size_t fade = std::min(SampleCount(kFadeSeconds), samples.size() / 4);
    for (size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return {samples};
}

Channels Mix::AsLoop(double seconds) && {
    const size_t length = SampleCount(seconds);
    Channels channels = TakeWithReverb();
    double loudness = 0;
    for (Samples& channel : channels) {
        // In a loop of 441000 samples, sample 441100 is added to sample 100. The modulo also copes
        // with a tail longer than the loop itself.
        for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
        channel.resize(length);
        // The window is the whole loop, so this is its average level. One gain from the louder
        // channel keeps the balance between the sides.
        loudness = std::max(loudness, Loudness(channel, seconds));
    }
    for (Samples& channel : channels) {
        Amplify(channel, kMusicLoudness / loudness);
        // Has to follow the folding and the gain, as both can raise peaks.
        Limit(channel);
    }
    return channels;
}

}  // namespace ember::synth
