#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace ember {

// A chart whose rows or cache file cannot be read.
struct ChartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A view of a chart's rows as texts, wherever they come from.
struct ChartRows {
    std::size_t count = 0;
    // None when the row has no such column.
    std::function<std::optional<std::string_view>(std::size_t row, std::string_view column)> text;
};

}  // namespace ember
