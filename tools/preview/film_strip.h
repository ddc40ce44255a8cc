#pragma once

#include <array>

#include "tools/preview/contact_sheet.h"

namespace ember {

struct FilmStripOptions {
    // Names with * and ?.
    std::vector<std::string> clips;
    int frames = 8;
    std::array<double, 4> view{-1.4, -0.3, 1.8, 2.6};
    std::vector<std::pair<std::string, std::string>> shown;
};

// Evenly spaced moments of the chosen clips of the world templates that match `patterns`.
std::vector<Tile> FilmStrips(const std::filesystem::path& content, const std::vector<std::string>& patterns,
                             const FilmStripOptions& options, double scale, unsigned background);

}  // namespace ember
