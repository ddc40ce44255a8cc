#pragma once

#include "tools/preview/contact_sheet.h"

namespace ember {

// The pictures that carry words, among the sprites that match `patterns`, composed as the game composes
// them, with the phrases of `content`/language/<language>/*.json.
std::vector<Tile> CaptionTiles(const std::filesystem::path& content, const std::vector<std::string>& patterns,
                               double scale);

}  // namespace ember
