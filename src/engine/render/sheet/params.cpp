/*
 * Replaces the references in a text by parameter values, which may hold references themselves.
 * Expand finds each reference and Evaluate resolves it, calling Expand again on the stored text.
 * The depth runs through both and grows with each stored value, which is how a circle is noticed.
 */
#include "engine/render/sheet/params.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>

#include "engine/render/sheet/paint.h"

namespace ember::sheet {
namespace {

constexpr int kMaxDepth = 16;
constexpr auto kNone = std::string_view::npos;

std::size_t WordLength(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[length])) || text[length] == '_')) {
        ++length;
    }
    return length;
}

// The length of the name at the start of `text` together with its suffixes.
std::size_t ExpressionLength(std::string_view text) {
    std::size_t length = WordLength(text);
    while (length < text.size() && text[length] == '.') {
        const std::string_view rest = text.substr(length + 1);
        const std::string_view suffix = rest.substr(0, WordLength(rest));
        // A dot without a known suffix is ordinary text: "$name.svg" is the parameter "name"
        // followed by ".svg".
        if (suffix != "pad" && !IsTone(suffix)) break;
        length += 1 + suffix.size();
    }
    return length;
}

}  // namespace

std::string Params::Expand(std::string_view text, int depth) const {
    std::string result;
    for (auto dollar = text.find('$'); dollar != kNone; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('{')) {
            const auto close = text.find('}');
            if (close == kNone) throw std::runtime_error("\"${\" is never closed");
            result += Evaluate(text.substr(1, close - 1), depth);
            text.remove_prefix(close + 1);
        } else {
            const std::size_t length = ExpressionLength(text);
            result += Evaluate(text.substr(0, length), depth);
            text.remove_prefix(length);
        }
    }
    return result += text;
}

std::string Params::Evaluate(std::string_view expression, int depth) const {
    // Splitting at the last dot applies the suffixes from left to right: "skin.shade.pale" is the
    // pale tone of the shade. Padding turns "7" into "07".
    if (const auto dot = expression.rfind('.'); dot != kNone) {
        const std::string value = Evaluate(expression.substr(0, dot), depth);
        const std::string_view suffix = expression.substr(dot + 1);
        return suffix == "pad" ? fmt::format("{:0>2}", value) : Tone(value, suffix);
    }
    if (expression.starts_with('#')) return std::string(expression);
    // Comes before the lookup, so a parameter of this name is never read.
    if (expression == "plum") return std::string(kPlum);

    const auto found = values_.find(expression);
    if (found == values_.end()) {
        throw std::runtime_error(fmt::format("unknown parameter \"{}\"", expression));
    }
    // The first value is read at depth 0, so a chain of 17 values still resolves and the next one
    // throws.
    if (depth > kMaxDepth) {
        throw std::runtime_error(fmt::format("parameter \"{}\" depends on itself", expression));
    }
    return Expand(found->second, depth + 1);
}

}  // namespace ember::sheet
