/*
 * Renders sprites that are composed on demand, with their phrases filled in, as labelled tiles.
 * CaptionTiles starts an engine on the content folder, loads the phrases, gives the sprite library
 * a lookup into them, and only then rasterises the sprites whose names match. Each picture is
 * converted from premultiplied to straight alpha on the way out.
 */
#include "tools/preview/captions.h"

#include <fnmatch.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "engine/engine.h"
#include "engine/render/sprite_library.h"

namespace ember {
namespace {

using Phrasebook = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;

// By language, then key. A phrase file lies in a folder named after its language.
Phrasebook ReadPhrases(const std::filesystem::path& folder) {
    Phrasebook phrases;
    for (const std::filesystem::path& file : ListFiles(folder, ".json")) {
        // Parsing does not throw: an unreadable or malformed file gives a value that is no object
        // and is skipped. So is a file directly in `folder`, which has no language folder to name
        // it.
        const auto document = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, false);
        if (!document.is_object() || file.parent_path() == folder) continue;
        auto& language = phrases[file.parent_path().filename().string()];
        for (const auto& [key, text] : document.items()) {
            // Values that are not strings are ignored. When two files of a language share a key,
            // the one read later wins.
            if (text.is_string()) language[key] = text.get<std::string>();
        }
    }
    return phrases;
}

// The contact sheet takes straight red, green, blue and alpha bytes.
Bitmap Unpremultiplied(const Pixmap& picture) {
    Bitmap bitmap{picture.width, picture.height, {}};
    bitmap.pixels.reserve(picture.pixels.size() * 4);
    for (const std::uint32_t pixel : picture.pixels) {
        const std::uint32_t alpha = AlphaOf(pixel);
        for (const std::uint32_t channel : {RedOf(pixel), GreenOf(pixel), BlueOf(pixel)}) {
            bitmap.pixels.push_back(
                static_cast<std::uint8_t>(alpha ? std::min(255u, channel * 255 / alpha) : 0));
        }
        bitmap.pixels.push_back(static_cast<std::uint8_t>(alpha));
    }
    return bitmap;
}

}  // namespace

std::vector<Tile> CaptionTiles(const std::filesystem::path& content, const std::vector<std::string>& patterns,
                               double scale) {
    Engine engine({.content = content});
    const Phrasebook phrases = ReadPhrases(content / "language");
    // Holds `phrases` by reference, so it may be called only while this function runs. An unknown
    // language or key gives back the key itself.
    SpriteLibrary::main().SetPhraseSource([&phrases](const std::string& key, const std::string& language) {
        const auto book = phrases.find(language);
        if (book == phrases.end()) return key;
        const auto phrase = book->second.find(key);
        return phrase == book->second.end() ? key : phrase->second;
    });
    std::vector<Tile> tiles;
    for (const Sprite* sprite : SpriteLibrary::main().All()) {
        const bool wanted = std::ranges::any_of(patterns, [&](const std::string& pattern) {
            return fnmatch(pattern.c_str(), sprite->name.c_str(), 0) == 0;
        });
        // Sprites without a rasterise function are passed over even when their names match.
        if (wanted && sprite->rasterise)
            tiles.push_back({sprite->name, Unpremultiplied(sprite->rasterise(scale))});
    }
    return tiles;
}

}  // namespace ember
