#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ember {

// One MessagePack value. The elements of an array, and the keys and values of a map, follow their container.
struct CacheToken {
    enum class Kind { nil, flag, integer, real, text, timestamp, array, map, other };

    Kind kind = Kind::other;
    // An integer, a flag, or the size of a container.
    std::int64_t integer = 0;
    double real = 0;
    // A text, or the payload of a timestamp. It points into the file.
    std::string_view bytes;
};

// Throws ChartError unless `file` is exactly one complete value of modest depth. Nothing is reserved on the
// word of a header, and every container in the result really has as many elements as it claims.
std::vector<CacheToken> TokenizeCache(std::string_view file);

}  // namespace ember
