#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/sprite_sheet.h"

namespace ember {

struct Tile {
    std::string label;
    Bitmap picture;
};

struct ContactSheetStyle {
    int width = 1600;
    unsigned background = 0x6f7fa8;
};

// Writes the tiles, in labelled rows, as one PNG. Throws std::runtime_error on failure.
void SaveContactSheet(const std::vector<Tile>& tiles, const ContactSheetStyle& style,
                      const std::filesystem::path& path);

}  // namespace ember
