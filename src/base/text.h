// Small helpers for UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ember {

// Keeps empty parts: "a,,b" has three, "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
// The runs of text between white space.
std::vector<std::string> Words(std::string_view text);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string AsciiLower(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Invalid bytes become U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view code_points);
// The longest start of `text` that fits in `units` UTF-16 code units without cutting a character.
std::string CutToUtf16Length(std::string_view text, size_t units);

}  // namespace ember
