/*
 * Converts between ticks and the big-endian timestamp payload. Encoding rebases the time to 1970,
 * splits it into seconds and nanoseconds, and picks the shortest form that holds both. Decoding
 * tells the form by the payload's length alone, then checks the range before it rebuilds the
 * ticks.
 */
#include "game/data/format/timestamp.h"

namespace ember {
namespace {

constexpr std::int64_t kUnixEpochSeconds = kUnixEpochTicks / kTicksPerSecond;
constexpr std::int64_t kLastUnixSecond = 253'402'300'799;  // the end of 9999
constexpr std::uint64_t kNanosecondsPerTick = 100;
// The 8-byte form holds the seconds in this many low bits, and the nanoseconds above them.
constexpr int kSecondsBits = 34;

std::uint64_t FromBigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

}  // namespace

std::string EncodeTimestamp(Ticks time) {
    // A time before 1970 wraps around to a huge number, which selects the longest form.
    const auto seconds = static_cast<std::uint64_t>(time / kTicksPerSecond - kUnixEpochSeconds);
    const auto nanoseconds = static_cast<std::uint64_t>(time % kTicksPerSecond) * kNanosecondsPerTick;
    if (seconds >> kSecondsBits != 0) return ToBigEndian(nanoseconds, 4) + ToBigEndian(seconds, 8);
    const std::uint64_t packed = nanoseconds << kSecondsBits | seconds;
    // Whole seconds below 2^32 leave the upper half zero and take 4 bytes; 2^32 itself, or a
    // fraction of one tick (100 << 34), needs 8.
    return ToBigEndian(packed, packed >> 32 == 0 ? 4 : 8);
}

std::optional<Ticks> DecodeTimestamp(std::string_view payload) {
    std::int64_t seconds = 0;
    std::uint64_t nanoseconds = 0;
    if (payload.size() == 4 || payload.size() == 8) {
        const std::uint64_t packed = FromBigEndian(payload);
        nanoseconds = packed >> kSecondsBits;
        seconds = static_cast<std::int64_t>(packed - (nanoseconds << kSecondsBits));
    } else if (payload.size() == 12) {
        nanoseconds = FromBigEndian(payload.substr(0, 4));
        // The cast turns the wrapped seconds of a time before 1970 back into a negative number.
        seconds = static_cast<std::int64_t>(FromBigEndian(payload.substr(4)));
    } else {
        return std::nullopt;
    }
    const auto fraction = static_cast<Ticks>(nanoseconds / kNanosecondsPerTick);
    // Checked before the multiplication below, which seconds from a 12-byte payload could
    // otherwise overflow.
    if (fraction >= kTicksPerSecond || seconds < -kUnixEpochSeconds || seconds > kLastUnixSecond) {
        return std::nullopt;
    }
    return kUnixEpochTicks + seconds * kTicksPerSecond + fraction;
}

// `size` must be at most 8, as a larger one would shift by 64 bits or more.
std::string ToBigEndian(std::uint64_t value, std::size_t size) {
    std::string bytes;
    for (std::size_t left = size; left > 0; --left) bytes += static_cast<char>(value >> (8 * (left - 1)));
    return bytes;
}

}  // namespace ember
