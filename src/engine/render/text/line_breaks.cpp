/*
 * Decides where a line of text may end, looking only at the character on each side of the gap.
 * Blanks are settled first, then hyphens, then the scripts written without spaces, whose
 * punctuation can forbid a break.
 */
#include "engine/render/text/line_breaks.h"

#include <string_view>

namespace ember {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}~"
    U"…‥、。々〉》」』】〕〜ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ・ー！％），．：；？］｝～";
constexpr std::u32string_view kNeverLast = U"([{$+〈《「『【〔（［｛";

bool IsAmong(std::u32string_view characters, char32_t code) {
    return characters.find(code) != std::u32string_view::npos;
}

bool IsLatinLetter(char32_t code) {
    return (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z');
}

}  // namespace

bool IsIdeographic(char32_t code) {
    // This block lies inside the wide range below and has to be taken out of it.
    const bool is_hangul_letter = code >= 0x3130 && code <= 0x318f;
    return (code >= 0x2e80 && code <= 0x9fff && !is_hangul_letter) || (code >= 0xf900 && code <= 0xfaff) ||
           (code >= 0xff00 && code <= 0xffef) || (code >= 0x20000 && code <= 0x3ffff);
}

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\u3000';
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(after)) return false;
    // "well-known" may break after its hyphen, but "-5" stays whole, as a digit is no letter.
    if (IsBlank(before) || (before == U'-' && IsLatinLetter(after))) return true;
    if (!IsIdeographic(before) && !IsIdeographic(after)) return false;
    return !IsAmong(kNeverFirst, after) && !IsAmong(kNeverLast, before);
}

}  // namespace ember
