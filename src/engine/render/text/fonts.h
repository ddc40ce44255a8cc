#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/pixels/pixmap.h"

namespace ember {

// `regular` is for sentences, `heavy` for headings and numbers.
enum class FontWeight { regular, heavy };

// Whose forms of the Han characters to show: the languages share code points but not shapes.
enum class HanForms { japanese, korean, traditional_chinese };

// A character in the face that has it. Lengths are fractions of the text size, from the pen.
struct Glyph {
    char32_t code = 0;
    int face = -1;
    double advance = 0;
    double ink_centre_x = 0;
    double ink_centre_y = 0;
    bool has_ink = false;
};

// How a glyph is to be turned into pixels, in steps of 1 / Fonts::kSubpixels of a pixel.
struct GlyphRendition {
    int size = 0;
    // Thickens the shape on every side, to make its outline.
    int spread = 0;
    // How far right of a whole pixel the pen stands.
    int phase = 0;
};

// White pixels, and where their top left lies from the pen (y down).
struct GlyphPicture {
    Pixmap pixmap;
    int left = 0;
    int top = 0;
};

// The installed fonts: M+ 2, with Noto Sans CJK and then Symbola for what that lacks. Files are opened at
// first need, and one that is missing is logged as an error. Measuring needs neither a window nor an engine.
class Fonts {
public:
    static constexpr int kSubpixels = 4;

    explicit Fonts(const std::filesystem::path& folder = "/usr/share/fonts/opentype");
    ~Fonts();

    static Fonts& main();

    void SetHanForms(HanForms forms);
    // Changes whenever texts that are already laid out should be laid out again.
    int revision() const { return revision_; }

    // A character that no face has is shown as a box.
    const Glyph& Find(char32_t code, FontWeight weight);
    GlyphPicture Rasterise(const Glyph& glyph, GlyphRendition rendition);

private:
    class Face;

    Glyph Choose(char32_t code, FontWeight weight);

    std::vector<std::unique_ptr<Face>> faces_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    HanForms han_forms_ = HanForms::japanese;
    int revision_ = 0;
};

}  // namespace ember
