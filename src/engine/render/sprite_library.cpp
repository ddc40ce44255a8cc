/*
 * Keeps sprites in a map by name and hands out pointers into it, which stay valid because nothing
 * is removed and a replacement is assigned into the same entry. A sprite carries a function that
 * makes its pixels on demand: drawings are rasterised from their sheet, picture files decoded from
 * their kept bytes. Whatever enters goes through Add, which gives it a fresh picture id. Libraries
 * form a chain, each remembering the one that was current before it.
 */
#include "engine/render/sprite_library.h"

#include <fmt/format.h>

#include <optional>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/render/captions.h"

namespace ember {
namespace {

constexpr std::string_view kFlagFolder = "/usr/share/iso-flags-png-320x240";

SpriteLibrary* current_library = nullptr;

std::uint64_t NextPictureId() {
    // Counting starts at 1, so the 0 of a default Sprite never belongs to one that was added.
    static std::uint64_t last = 0;
    return ++last;
}

// The size in a PNG file's header, without decoding the picture; none when it is not a PNG.
std::optional<Vec2> PngSize(std::string_view bytes) {
    // The length is given because the literal holds zero bytes and would otherwise end at the
    // first: 8 bytes of signature, 4 of chunk length and 4 of chunk name make 16.
    constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    if (bytes.size() < 24 || !bytes.starts_with(kStart)) return std::nullopt;
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        // The high byte comes first: 00 00 01 40 gives 320. The cast stops bytes from 0x80 up from
        // turning negative and setting the higher bits.
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
        return value;
    };
    const std::uint32_t width = number(16);
    const std::uint32_t height = number(20);
    // A side outside 1 to 4096 counts as unknown, and FindFlag then decodes the picture to learn
    // its size.
    if (width == 0 || height == 0 || width > 4096 || height > 4096) return std::nullopt;
    return Vec2(width, height);
}

Sprite FromDrawing(SpriteSource source) {
    Sprite sprite{.name = source.name,
                  .atlas = source.atlas,
                  .size = {source.width, source.height},
                  .pivot = {source.pivot_x, source.pivot_y},
                  .border = source.border};
    // This must follow the copies above, as it moves the source into the function.
    sprite.rasterise = [source = std::move(source)](double scale) {
        const Bitmap bitmap = Rasterise(source, scale);
        return Pixmap::FromRgba(bitmap.width, bitmap.height, bitmap.pixels);
    };
    return sprite;
}

}  // namespace

SpriteLibrary::SpriteLibrary() : previous_main_(std::exchange(current_library, this)) {}

SpriteLibrary::~SpriteLibrary() {
    // Restores what was current at construction, so nested libraries must be destroyed in the
    // reverse order of their making.
    current_library = previous_main_;
}

SpriteLibrary& SpriteLibrary::main() {
    if (!current_library) throw std::logic_error("there is no sprite library");
    return *current_library;
}

void SpriteLibrary::Load(const std::filesystem::path& content) {
    for (SpriteSource& source : LoadSpriteSheets(content / "art")) Add(FromDrawing(std::move(source)));
    // Drawings go in first: the captioned sprites are loaded with this library at hand, and they
    // yield to a drawing of the same name.
    for (Sprite& sprite : LoadCaptionedSprites(content / "captions", *this, phrase_source_)) {
        if (Find(sprite.name)) {
            LogError("captions: there is a sprite named \"{}\" already", sprite.name);
        } else {
            captioned_.push_back(Add(std::move(sprite)).name);
        }
    }
}

const Sprite* SpriteLibrary::Find(std::string_view name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : &found->second;
}

const Sprite* SpriteLibrary::Find(std::string_view atlas, std::string_view name) const {
    const Sprite* sprite = Find(name);
    return sprite && sprite->atlas == atlas ? sprite : nullptr;
}

const Sprite& SpriteLibrary::Get(std::string_view name) const {
    const Sprite* sprite = Find(name);
    if (!sprite) throw std::runtime_error(fmt::format("there is no sprite named \"{}\"", name));
    return *sprite;
}

std::vector<const Sprite*> SpriteLibrary::All() const {
    std::vector<const Sprite*> all;
    for (const auto& [name, sprite] : sprites_) all.push_back(&sprite);
    return all;
}

const Sprite* SpriteLibrary::FindFlag(std::string_view country_code) {
    const std::string code = AsciiLower(country_code);
    // Other players' codes come from the network, and this one becomes part of a path.
    if (code.size() != 2 || !std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; }))
        return nullptr;
    const std::string name = "flag/" + code;
    if (const Sprite* known = Find(name)) return known;
    const auto bytes = ReadFile(fmt::format("{}/{}.png", kFlagFolder, code));
    if (!bytes) return nullptr;
    // The flags are installed with the game, and the chat meets a new one with many a message: it is
    // decoded when it is drawn, and not also to learn its size.
    if (const std::optional<Vec2> size = PngSize(*bytes)) return &AddFile(name, *bytes, *size);
    return AddPicture(name, *bytes);
}

const Sprite* SpriteLibrary::AddPicture(std::string name, std::string_view file_bytes) {
    const Pixmap picture = Pixmap::Decode(file_bytes);
    if (picture.empty()) return nullptr;
    return &AddFile(std::move(name), file_bytes, Vec2(picture.width, picture.height));
}

const Sprite& SpriteLibrary::AddFile(std::string name, std::string_view file_bytes, Vec2 size) {
    // The file is kept rather than its pixels, which are many times larger.
    const auto rasterise = [bytes = std::string(file_bytes)](double scale) {
        const Pixmap whole = Pixmap::Decode(bytes);
        return whole.Resized(PixelLength(whole.width * scale), PixelLength(whole.height * scale));
    };
    return Add({.name = std::move(name), .size = size, .rasterise = rasterise, .finest_scale = 1});
}

const Sprite& SpriteLibrary::Add(Sprite sprite) {
    sprite.picture_id = NextPictureId();
    // Reads the name before the next line moves the sprite away. A known name gives its old entry,
    // so pointers to it now see the new sprite.
    Sprite& place = sprites_[sprite.name];
    return place = std::move(sprite);
}

void SpriteLibrary::SetPhraseSource(PhraseSource source) {
    phrase_source_ = std::move(source);
    // Only the ids change here; the sprites stay where they are, and a new id marks their old
    // pixels as outdated.
    for (const std::string& name : captioned_) sprites_.at(name).picture_id = NextPictureId();
}

}  // namespace ember
