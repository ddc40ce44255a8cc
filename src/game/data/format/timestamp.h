#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/ticks.h"

// The payload of MessagePack's timestamp extension. The library's own goes through a clock that cannot reach
// back to year 1, which is what an unset date holds.
namespace ember {

inline constexpr std::int8_t kTimestampExtension = -1;

// The shortest of the three forms: 4, 8 or 12 bytes.
std::string EncodeTimestamp(Ticks time);
// None for a malformed payload, or a time outside the years 1 to 9999.
std::optional<Ticks> DecodeTimestamp(std::string_view payload);

// The lowest `size` bytes of `value`, highest first.
std::string ToBigEndian(std::uint64_t value, std::size_t size);

}  // namespace ember
