#pragma once

namespace ember {

// Han, kana and their punctuation: the scripts that are written without spaces.
bool IsIdeographic(char32_t code);
bool IsBlank(char32_t code);
// Whether a line may end between two characters. Korean breaks at spaces, like English.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace ember
