/*
 * Draws pictures chosen on the command line onto one labelled sheet and writes it to disk. main
 * fills a single Options object through CLI11 and hands it to Run, which picks one of three
 * sources of tiles, gives up if nothing came back and saves the rest. A std::exception thrown on
 * the way ends in main as one line on stderr and exit code 1.
 */
#include <fmt/format.h>
#include <fnmatch.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "tools/preview/captions.h"
#include "tools/preview/contact_sheet.h"
#include "tools/preview/film_strip.h"

namespace ember {
namespace {

struct Options {
    std::vector<std::string> patterns;
    std::string art = "content/art";
    std::string out = "preview.png";
    std::string background = "6f7fa8";
    double scale = 1;
    int width = 1600;
    bool captions = false;
    FilmStripOptions film;
};

std::vector<Tile> SpriteTiles(const Options& options) {
    std::vector<Tile> tiles;
    for (const SpriteSource& sprite : LoadSpriteSheets(options.art)) {
        const std::string file = std::filesystem::path(sprite.file).filename();
        // A sheet's file name has to match exactly and then takes the whole sheet, while wildcards
        // apply to sprite names. Asking once per sprite keeps one that fits two patterns from
        // being drawn twice.
        const bool wanted = std::ranges::any_of(options.patterns, [&](const std::string& pattern) {
            return pattern == file || fnmatch(pattern.c_str(), sprite.name.c_str(), 0) == 0;
        });
        if (wanted) tiles.push_back({sprite.name, Rasterise(sprite, options.scale)});
    }
    return tiles;
}

void Run(const Options& options) {
    const auto background = static_cast<unsigned>(std::stoul(options.background, nullptr, 16));
    // Without canonical, a path with a trailing slash such as content/art/ would have content/art
    // as its parent.
    const std::filesystem::path content = std::filesystem::canonical(options.art).parent_path();
    // Captions win over clips if both are asked for.
    const std::vector<Tile> tiles =
        options.captions ? CaptionTiles(content, options.patterns, options.scale)
        : options.film.clips.empty()
            ? SpriteTiles(options)
            : FilmStrips(content, options.patterns, options.film, options.scale, background);
    // Checked before saving, so a mistyped pattern leaves an earlier picture at the same path
    // alone.
    if (tiles.empty()) throw std::runtime_error("nothing matches");
    SaveContactSheet(tiles, {options.width, background}, options.out);
    fmt::print("{} pictures in {}\n", tiles.size(), options.out);
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    ember::Options options;
    CLI::App app("Draws sprites, or the clips of templates, on a labelled contact sheet.");
    // Options copy these defaults as they are added, so this has to come before the first
    // add_option.
    app.option_defaults()->always_capture_default();
    app.add_option("patterns", options.patterns, "Sprite names with * and ?, or a sheet's file name")
        ->required();
    app.add_option("--art", options.art, "The folder of art sheets")->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "The PNG to write");
    app.add_option("--scale", options.scale, "Pixels per drawing unit")->check(CLI::PositiveNumber);
    app.add_option("--width", options.width, "Pixels at which a row wraps");
    app.add_option("--background", options.background, "Colour as rrggbb");
    app.add_flag("--captions", options.captions,
                 "Draw the pictures that carry words, with the phrases of the content's language folder");
    app.add_option("--clips", options.film.clips, "Film these clips; the patterns then name templates");
    app.add_option("--frames", options.film.frames, "Pictures of each clip")->check(CLI::PositiveNumber);
    app.add_option("--view", options.film.view, "What is filmed: left, bottom, right and top in world units");
    app.add_option("--show", options.film.shown, "An object's name and the sprite to give it");
    // The macro returns from main by itself, for --help as well as for bad arguments.
    CLI11_PARSE(app, argc, argv);
    try {
        ember::Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "emberstride-preview: {}\n", error.what());
        return 1;
    }
    return 0;
}
