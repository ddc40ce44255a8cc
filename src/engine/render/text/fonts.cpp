#include "engine/render/text/fonts.h"

#include <SDL_ttf.h>

#include <array>

#include "base/log.h"
#include "engine/render/pixels/sdl_handle.h"
#include "engine/render/text/coverage.h"
#include "engine/render/text/line_breaks.h"

namespace ember {
namespace {

enum FaceIndex { kLatinRegular, kLatinHeavy, kJapanese, kKorean, kTraditionalChinese, kSymbols };

// The library rounds metrics to whole pixels, so they are read at the fonts' own design size.
constexpr int kMeasuringSize = 1000;
constexpr char32_t kMissingCharacter = U'\u25a1';

// Marks that only shape their neighbours: an emoji's variation selectors and the joiner of a sequence.
// No face here composes them, so they take no room rather than draw as a box.
bool IsJoiningMark(char32_t code) {
    return (code >= 0xfe00 && code <= 0xfe0f) || code == 0x200d || (code >= 0xe0100 && code <= 0xe01ef);
}

}  // namespace

class Fonts::Face {
public:
    Face(std::filesystem::path file, int index) : file_(std::move(file)), index_(index) {}
    ~Face() {
        if (font_) TTF_CloseFont(font_);
    }

    // Null when the file cannot be opened.
    TTF_Font* AtSize(int size) {
        if (!tried_) Open();
        if (font_ && size != size_) TTF_SetFontSize(font_, size_ = size);
        return font_;
    }

private:
    void Open() {
        tried_ = true;
        font_ = TTF_OpenFontIndex(file_.c_str(), size_, index_);
        if (font_) {
            TTF_SetFontHinting(font_, TTF_HINTING_NONE);
        } else {
            LogError("Cannot open the font {}: {}", file_.string(), TTF_GetError());
        }
    }

    std::filesystem::path file_;
    int index_;
    int size_ = kMeasuringSize;
    bool tried_ = false;
    TTF_Font* font_ = nullptr;
};

Fonts::Fonts(const std::filesystem::path& folder) {
    TTF_Init();
    const auto noto = folder / "noto/NotoSansCJK-Bold.ttc";
    faces_.push_back(std::make_unique<Face>(folder / "mplus/Mplus2-Bold.otf", 0));
    faces_.push_back(std::make_unique<Face>(folder / "mplus/Mplus2-ExtraBold.otf", 0));
    faces_.push_back(std::make_unique<Face>(noto, 0));
    faces_.push_back(std::make_unique<Face>(noto, 1));
    faces_.push_back(std::make_unique<Face>(noto, 3));
    // Emoji and other symbols that players type in chat and in names, in outline, coloured as the text.
    faces_.push_back(
        std::make_unique<Face>(folder.parent_path() / "truetype/ancient-scripts/Symbola_hint.ttf", 0));
}

Fonts::~Fonts() {
    faces_.clear();
    TTF_Quit();
}

Fonts& Fonts::main() {
    static Fonts fonts;
    return fonts;
}

void Fonts::SetHanForms(HanForms forms) {
    if (forms == han_forms_) return;
    han_forms_ = forms;
    ++revision_;
}

const Glyph& Fonts::Find(char32_t code, FontWeight weight) {
    const std::uint64_t key =
        std::uint64_t{code} << 16 | static_cast<unsigned>(han_forms_) << 8 | static_cast<unsigned>(weight);
    auto found = glyphs_.find(key);
    if (found == glyphs_.end()) found = glyphs_.emplace(key, Choose(code, weight)).first;
    return found->second;
}

Glyph Fonts::Choose(char32_t code, FontWeight weight) {
    if (IsJoiningMark(code)) return {.code = code};
    const int latin = weight == FontWeight::heavy ? kLatinHeavy : kLatinRegular;
    std::array order{latin, kJapanese + static_cast<int>(han_forms_), static_cast<int>(kSymbols)};
    // M+ has only Japan's share of the Han characters, and a line should not mix two designs.
    if (han_forms_ != HanForms::japanese && IsIdeographic(code)) std::swap(order[0], order[1]);

    for (const int face : order) {
        TTF_Font* font = faces_[face]->AtSize(kMeasuringSize);
        int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
        if (!font || !TTF_GlyphIsProvided32(font, code)) continue;
        if (TTF_GlyphMetrics32(font, code, &left, &right, &bottom, &top, &advance) != 0) continue;
        return {.code = code,
                .face = face,
                .advance = static_cast<double>(advance) / kMeasuringSize,
                .ink_centre_x = (left + right) / 2.0 / kMeasuringSize,
                .ink_centre_y = (bottom + top) / 2.0 / kMeasuringSize,
                .has_ink = left < right && bottom < top};
    }
    return code == kMissingCharacter ? Glyph{.code = code, .advance = 1} : Choose(kMissingCharacter, weight);
}

// The glyph is drawn several times too large and then averaged down, which gives fractional sizes,
// pen positions and outline widths.
GlyphPicture Fonts::Rasterise(const Glyph& glyph, GlyphRendition rendition) {
    if (!glyph.has_ink || rendition.size < 1) return {};
    const SdlHandle<SDL_Surface> surface(TTF_RenderGlyph32_Shaded(
        faces_[glyph.face]->AtSize(rendition.size), glyph.code, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) return {};
    const Coverage ink = Coverage::InkOf(static_cast<const std::uint8_t*>(surface->pixels), surface->w,
                                         surface->h, surface->pitch)
                             .Spread(rendition.spread);
    if (ink.values.empty()) return {};

    const auto left = std::lround(glyph.ink_centre_x * rendition.size - ink.width / 2.0) + rendition.phase;
    const auto top = std::lround(-glyph.ink_centre_y * rendition.size - ink.height / 2.0);
    const auto whole_pixels = [](long subpixels) {
        return static_cast<int>(std::floor(static_cast<double>(subpixels) / kSubpixels)) - 1;
    };
    GlyphPicture picture{.left = whole_pixels(left), .top = whole_pixels(top)};
    picture.pixmap = ink.Reduced(kSubpixels, static_cast<int>(left - picture.left * kSubpixels),
                                 static_cast<int>(top - picture.top * kSubpixels));
    return picture;
}

}  // namespace ember
