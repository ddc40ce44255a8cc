#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace ember {

// Every sprite of the game, by name: drawings, drawings with a phrase on them, flags and downloaded
// pictures.
class SpriteLibrary {
public:
    // Gives the text of a phrase in a language; an empty language means the player's.
    using PhraseSource = std::function<std::string(const std::string& key, const std::string& language)>;

    // The newest library is `main()` for as long as it lives. The engine owns one.
    SpriteLibrary();
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    static SpriteLibrary& main();

    // Reads <content>/art and <content>/captions (docs/rendering.md). Faults are logged as errors.
    void Load(const std::filesystem::path& content);

    // Null when there is none.
    const Sprite* Find(std::string_view name) const;
    const Sprite* Find(std::string_view atlas, std::string_view name) const;
    // Throws std::runtime_error when there is none.
    const Sprite& Get(std::string_view name) const;
    std::vector<const Sprite*> All() const;

    // The flag of a country such as "KR", 320 by 240 drawing units; null when there is none.
    const Sprite* FindFlag(std::string_view country_code);
    // A sprite from the bytes of a PNG or JPEG file, a drawing unit for each pixel; null when they
    // are not a picture.
    const Sprite* AddPicture(std::string name, std::string_view file_bytes);
    // Takes the place of any sprite of the same name, at the same address.
    const Sprite& Add(Sprite sprite);

    // Call again when the language changes: sprites that carry a phrase are then drawn anew.
    void SetPhraseSource(PhraseSource source);

private:
    // A sprite of a picture file whose size is known, decoded whenever it is rasterised.
    const Sprite& AddFile(std::string name, std::string_view file_bytes, Vec2 size);

    std::map<std::string, Sprite, std::less<>> sprites_;
    std::vector<std::string> captioned_;
    PhraseSource phrase_source_;
    SpriteLibrary* previous_main_;
};

}  // namespace ember
