/*
 * Reads numbers with std::from_chars, which ignores the locale and reports overflow as an error.
 * Parse only adds an exception to TryParse.
 */
#include "base/numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "base/text.h"

namespace ember {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. "+5" loses its plus here, while "+-5" keeps it and so
    // fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12px" stops after the 2, short of the end, and is refused. from_chars accepts "inf" and
    // "nan", hence the last test.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

template <class Number>
Number Parse(std::string_view text) {
    if (const auto number = TryParse<Number>(text)) return *number;
    throw std::invalid_argument(
        fmt::format("\"{}\" is not {}", text, std::is_integral_v<Number> ? "an integer" : "a number"));
}

template std::optional<int> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);
template int Parse(std::string_view);
template int64_t Parse(std::string_view);
template float Parse(std::string_view);
template double Parse(std::string_view);

}  // namespace ember
