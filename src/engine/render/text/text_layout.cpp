/*
 * Wraps a text into lines, shrinks it if need be and gives each character a position in the box.
 * LayOutText builds a Paragraphs once at full size, then tries smaller scales by wrapping into a
 * box enlarged to match, so advances need no recomputing. Wrap collects lines from TakeLine, Fits
 * compares them with the box, and Place turns the result into the box's units. codes_ and glyphs_
 * run in step, one entry per character, and a Line holds indexes into both.
 */
#include "engine/render/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/text/line_breaks.h"
#include "engine/render/text/markup.h"

namespace ember {
namespace {

// In fractions of the text size. They are the same for every face, so that a line keeps its place
// whatever language it is in.
constexpr double kLineHeight = 1.25;
constexpr double kMiddleAboveBaseline = 0.37;
// A text may be this much taller than its box and still fit: one line of size 36 takes 45 and fits
// a height of 36.
constexpr double kSpareLeading = 0.25;
constexpr double kTabStop = 2;

constexpr double kShrinkStep = 0.95;
constexpr double kTolerance = 1e-6;
constexpr double kUnbounded = std::numeric_limits<double>::infinity();

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    double width = 0;
    double size = 0;
};

struct Lines {
    std::vector<Line> lines;
    Vec2 size;
    bool splits_a_word = false;
};

// A text at its full size. Shrinking is worked out as wrapping into a larger box.
class Paragraphs {
public:
    Paragraphs(std::string_view text, const TextStyle& style) : style_(style) {
        for (const MarkedCharacter& character : style.literal ? ReadLiteral(text) : ReadMarkup(text)) {
            // Control characters borrow the blank's glyph, so that glyphs_ keeps an entry for them
            // too.
            const bool is_control = character.code < U' ';
            codes_.push_back(character.code);
            glyphs_.push_back(
                {.glyph = &Fonts::main().Find(is_control ? U' ' : character.code,
                                              character.bold ? FontWeight::heavy : style.weight),
                 .size = character.size.value_or(style.size),
                 .color = character.color});
        }
    }

    Lines Wrap(double width) const {
        Lines result;
        for (std::size_t begin = 0;;) {
            const Line line = TakeLine(begin, style_.wrap ? width : kUnbounded, result.splits_a_word);
            result.size.x = std::max(result.size.x, line.width);
            result.size.y += line.size * kLineHeight * (result.lines.empty() ? 1 : style_.line_spacing);
            result.lines.push_back(line);
            // A final line break opens one more, empty line, so "a" and a break give two lines. An
            // empty text gives one.
            const bool ends_with_break = line.end > line.begin && codes_[line.end - 1] == U'\n';
            if (line.end == codes_.size() && !ends_with_break) return result;
            begin = line.end;
        }
    }

    bool Fits(const Lines& lines, Vec2 box) const {
        return lines.size.x <= box.x + kTolerance &&
               lines.size.y - style_.size * kSpareLeading <= box.y + kTolerance;
    }

    TextLayout Place(const Lines& lines, Vec2 box, double scale) const {
        TextLayout layout{.glyphs = glyphs_,
                          .size = lines.size * scale,
                          .scale = scale,
                          .line_count = static_cast<int>(lines.lines.size()),
                          .overflows = !Fits(lines, box / scale)};
        // Starts at the top edge of the text and moves down line by line. In a box 100 high, a
        // centred text 40 high starts at 30 + 40 = 70.
        double bottom = (box.y - layout.size.y) * style_.alignment.y + layout.size.y;
        for (const Line& line : lines.lines) {
            const double height = line.size * kLineHeight * scale;
            bottom -= height * (&line == &lines.lines.front() ? 1 : style_.line_spacing);
            const double middle = bottom + height / 2;
            const double left = (box.x - line.width * scale) * style_.alignment.x;
            double pen = 0;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                layout.glyphs[i].position = {left + pen * scale,
                                             middle - line.size * scale * kMiddleAboveBaseline};
                layout.glyphs[i].size *= scale;
                pen = Advance(i, pen);
            }
            layout.end = {left + pen * scale, middle};
        }
        return layout;
    }

private:
    double Advance(std::size_t index, double pen) const {
        if (codes_[index] == U'\t') {
            const double stop = style_.size * kTabStop;
            // With size 36 the stops lie 72 apart: a pen at 50 goes to 72, and one at 72 to 144.
            // The tolerance makes a pen a hair short of a stop count as having reached it.
            return (std::floor(pen / stop + kTolerance) + 1) * stop;
        }
        return codes_[index] < U' ' ? pen : pen + glyphs_[index].glyph->advance * glyphs_[index].size;
    }

    // Blanks at the end of a line belong to it but take no room.
    Line TakeLine(std::size_t begin, double width, bool& splits_a_word) const {
        Line line{.begin = begin, .end = begin};
        std::optional<Line> at_last_break;
        double pen = 0;
        for (std::size_t i = begin; i < codes_.size(); ++i) {
            // The width is above 0 only after a visible character, so i - 1 lies within this line
            // and leading blanks give no break. The saved line ends before character i.
            if (line.width > 0 && MayBreakBetween(codes_[i - 1], codes_[i])) at_last_break = line;
            pen = Advance(i, pen);
            if (codes_[i] > U' ' && !IsBlank(codes_[i])) {
                // The first character is taken even if it is too wide; otherwise Wrap would get an
                // empty line and never advance.
                if (pen > width + kTolerance && i > begin) {
                    splits_a_word |= !at_last_break;
                    return at_last_break.value_or(line);
                }
                line.width = pen;
            }
            line.end = i + 1;
            line.size = std::max(line.size, glyphs_[i].size);
            if (codes_[i] == U'\n') break;
        }
        if (line.begin == line.end) line.size = style_.size;
        return line;
    }

    // A reference, so the style must outlive this object.
    const TextStyle& style_;
    std::u32string codes_;
    std::vector<PlacedGlyph> glyphs_;
};

}  // namespace

Vec2 TextLayout::Caret(std::size_t index) const {
    if (index >= glyphs.size()) return end;
    return glyphs[index].position + Vec2{0, glyphs[index].size * kMiddleAboveBaseline};
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    const Paragraphs paragraphs(text, style);
    const double least = style.min_size > 0 && style.min_size < style.size ? style.min_size / style.size : 1;
    // A word is cut in two only when no allowed size keeps it whole, and then at the largest that fits.
    for (const bool may_split_words : {false, true}) {
        // Tries 1, 0.95, 0.9025 and so on. The max makes the last try exactly `least`, which the
        // equality test that ends the loop relies on.
        for (double scale = 1;; scale = std::max(least, scale * kShrinkStep)) {
            const Lines lines = paragraphs.Wrap(box.x / scale);
            const bool fits =
                paragraphs.Fits(lines, box / scale) && (may_split_words || !lines.splits_a_word);
            if (fits) return paragraphs.Place(lines, box, scale);
            if (scale == least) break;
        }
    }
    // Nothing fits even at the least size, so the text is placed at that size and marked as
    // overflowing.
    return paragraphs.Place(paragraphs.Wrap(box.x / least), box, least);
}

Vec2 PreferredTextSize(std::string_view text, const TextStyle& style, std::optional<double> width) {
    return Paragraphs(text, style).Wrap(width.value_or(kUnbounded)).size;
}

}  // namespace ember
