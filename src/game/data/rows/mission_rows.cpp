/*
 * Finds a beginner step's text by scanning its language pairs; the first match wins.
 */
#include "game/data/rows/mission_rows.h"

namespace ember {

std::string NewbieDesign::Descript(SystemLanguage language) const {
    for (const auto& [text_language, text] : descript) {
        if (text_language == language) return text;
    }
    return {};
}

}  // namespace ember
