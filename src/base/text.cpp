/*
 * Splits, trims and converts UTF-8 text. The separators and white space searched for here are
 * single bytes, while work on whole characters goes through ToCodePoints or ToUtf16. Both repair
 * their input with Valid first, because the utf8 conversions throw on invalid bytes.
 */
#include "base/text.h"

#include <fmt/format.h>
#include <utf8.h>

namespace ember {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

std::string Valid(std::string_view text) {
    // The trailing space keeps a sequence that is cut short from being the end of the input, which throws.
    std::string valid = utf8::replace_invalid(std::string(text) + ' ');
    if (valid.ends_with(' ')) valid.pop_back();
    return valid;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (true) {
        const size_t end = text.find(separator);
        // Without a further separator `end` is npos, and substr takes all that is left.
        parts.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    // Each round steps over the word just stored, then trims the space before the next one.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    }
    return words;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    return fmt::format("{}", fmt::join(parts, separator));
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    // Past this line some other character exists, so find_last_not_of cannot fail. The result
    // points into `text`.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Searching goes on behind each match, never in the inserted text, so replacing "a" with "aa"
    // ends. An empty `from` changes nothing.
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // Bytes of longer UTF-8 sequences lie above this range and stay intact.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::u32string ToCodePoints(std::string_view text) {
    return utf8::utf8to32(Valid(text));
}

std::u16string ToUtf16(std::string_view text) {
    return utf8::utf8to16(Valid(text));
}

std::string ToUtf8(std::u32string_view code_points) {
    return utf8::utf32to8(code_points);
}

std::string CutToUtf16Length(std::string_view text, size_t units) {
    std::u32string kept;
    for (const char32_t code_point : ToCodePoints(text)) {
        // Code points above U+FFFF need a surrogate pair. With 2 units, "a" followed by U+1F600
        // keeps only the "a", since one unit is left.
        const size_t length = code_point > 0xFFFF ? 2 : 1;
        if (length > units) break;
        units -= length;
        kept += code_point;
    }
    return ToUtf8(kept);
}

}  // namespace ember
