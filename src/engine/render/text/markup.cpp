/*
 * Turns text with tags into a list of characters that each carry the colour, size and weight in
 * force at their place. ReadMarkup walks the code points once and offers each bracketed piece to
 * OpenTags, which either changes its state or refuses the piece; refused brackets come out as
 * ordinary characters. WithoutMarkup runs the same reader and keeps only the codes, so both agree
 * on what counts as a tag.
 */
#include "engine/render/text/markup.h"

#include <map>

#include "base/numbers.h"
#include "base/text.h"

namespace ember {
namespace {

// Counts both brackets, so at most 22 characters may stand between them. It also bounds the search
// for '>' that starts at each '<'.
constexpr std::size_t kLongestTag = 24;
constexpr double kLargestSize = 500;

std::optional<Color> ReadColor(std::string_view value) {
    static const std::map<std::string_view, std::string_view> kNamed = {
        {"white", "#ffffff"},  {"black", "#000000"}, {"red", "#ff0000"},    {"green", "#008000"},
        {"blue", "#0000ff"},   {"cyan", "#00ffff"},  {"yellow", "#ffff00"}, {"lime", "#00ff00"},
        {"orange", "#ffa500"}, {"grey", "#808080"}};
    const auto named = kNamed.find(value);
    return Color::FromHex(named == kNamed.end() ? value : named->second);
}

// The tags that are open at some point of a text.
class OpenTags {
public:
    // False when `tag` is not one of ours. A stray closing tag is ignored.
    bool Apply(std::string_view tag) {
        if (tag.starts_with("color=")) {
            const auto color = ReadColor(tag.substr(tag.find('=') + 1));
            // An unreadable colour opens nothing, and the tag then shows as text.
            if (color) colors_.push_back(*color);
            return color.has_value();
        }
        if (tag.starts_with("size=")) {
            const auto size = TryParse<double>(tag.substr(tag.find('=') + 1));
            if (!size || *size <= 0 || *size > kLargestSize) return false;
            sizes_.push_back(*size);
            return true;
        }
        if (tag == "/color" && !colors_.empty()) colors_.pop_back();
        if (tag == "/size" && !sizes_.empty()) sizes_.pop_back();
        // Bold is a flag, not a stack: one closing tag ends it, however many were opened.
        if (tag == "b" || tag == "/b") bold_ = tag == "b";
        return tag == "/color" || tag == "/size" || tag == "b" || tag == "/b";
    }

    MarkedCharacter Mark(char32_t code) const {
        MarkedCharacter character{.code = code, .bold = bold_};
        if (!colors_.empty()) character.color = colors_.back();
        if (!sizes_.empty()) character.size = sizes_.back();
        return character;
    }

private:
    std::vector<Color> colors_;
    std::vector<double> sizes_;
    bool bold_ = false;
};

}  // namespace

std::vector<MarkedCharacter> ReadMarkup(std::string_view text) {
    const std::u32string codes = ToCodePoints(text);
    std::vector<MarkedCharacter> characters;
    OpenTags tags;
    for (std::u32string_view rest = codes; !rest.empty();) {
        const std::size_t close = rest[0] == U'<' ? rest.substr(0, kLongestTag).find(U'>') : rest.npos;
        if (close != rest.npos && tags.Apply(AsciiLower(ToUtf8(rest.substr(1, close - 1))))) {
            rest.remove_prefix(close + 1);
        } else {
            // After a refusal only the '<' is given out and reading goes on right behind it, so a
            // tag that follows a stray '<' is still found.
            characters.push_back(tags.Mark(rest[0]));
            rest.remove_prefix(1);
        }
    }
    return characters;
}

std::vector<MarkedCharacter> ReadLiteral(std::string_view text) {
    std::vector<MarkedCharacter> characters;
    for (const char32_t code : ToCodePoints(text)) characters.push_back({.code = code});
    return characters;
}

std::string WithoutMarkup(std::string_view text) {
    std::u32string codes;
    for (const MarkedCharacter& character : ReadMarkup(text)) codes += character.code;
    return ToUtf8(codes);
}

}  // namespace ember
