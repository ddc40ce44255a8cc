/*
 * Works out the colours of a drawing: derives tones from a base colour and turns a gradient
 * shorthand into an SVG element. GradientFor splits a paint into its kind and its colours, builds
 * the stops as text and wraps them in a linear or radial gradient. Colours are parsed only where a
 * tone is computed; elsewhere their text goes into the SVG as it was written.
 */
#include "engine/render/sheet/paint.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "base/text.h"

namespace ember::sheet {
namespace {

using Rgb = std::array<double, 3>;

// Shades multiply by a violet and highlights blend towards a warm white: plain grey looks dirty.
struct ToneRecipe {
    std::string_view name;
    Rgb multiply;
    double warm_white;
};

constexpr Rgb kWarmWhite{255, 252, 235};
constexpr std::array kTones{
    ToneRecipe{"light", {1, 1, 1}, 0.32},
    ToneRecipe{"pale", {1, 1, 1}, 0.68},
    ToneRecipe{"shade", {0.79, 0.73, 0.86}, 0},
    ToneRecipe{"dark", {0.52, 0.44, 0.62}, 0},
};

Rgb ParseRgb(std::string_view colour) {
    const auto refuse = [colour] {
        return std::runtime_error(fmt::format("\"{}\" is not a #rrggbb colour", colour));
    };
    if (!colour.starts_with('#') || (colour.size() != 4 && colour.size() != 7)) throw refuse();
    // 4 characters give one digit per channel, 7 give two.
    const std::size_t digits = colour.size() / 3;
    Rgb rgb{};
    for (std::size_t channel = 0; channel < rgb.size(); ++channel) {
        const char* first = colour.data() + 1 + channel * digits;
        unsigned value = 0;
        // from_chars stops at the first character that is not a hex digit, so a channel such as
        // "1x" is caught by where it stopped.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) throw refuse();
        // Multiplying by 17 doubles the digit: 8 becomes 136, which is 0x88.
        rgb[channel] = digits == 1 ? value * 17 : value;
    }
    return rgb;
}

// `colour` may end in "/opacity".
std::string Stop(double offset, std::string_view colour) {
    const auto slash = colour.find('/');
    return fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", offset,
                       colour.substr(0, slash),
                       slash == std::string_view::npos ? "1" : colour.substr(slash + 1));
}

std::string EvenStops(std::string_view colours) {
    const std::vector<std::string> list = Words(ReplaceAll(colours, ",", " "));
    // One colour would make the divisor below zero. Three colours get the offsets 0, 0.5 and 1.
    if (list.size() < 2) throw std::runtime_error("a gradient needs two colours or more");

    std::string stops;
    for (std::size_t i = 0; i < list.size(); ++i) {
        stops += Stop(static_cast<double>(i) / static_cast<double>(list.size() - 1), list[i]);
    }
    return stops;
}

std::string Linear(std::string_view id, int right, int down, std::string_view stops) {
    return fmt::format(R"(<linearGradient id="{}" x1="0%" y1="0%" x2="{}%" y2="{}%">{}</linearGradient>)", id,
                       right, down, stops);
}

std::string Radial(std::string_view id, int x, int y, int radius, std::string_view stops) {
    return fmt::format(R"(<radialGradient id="{}" cx="{}%" cy="{}%" r="{}%">{}</radialGradient>)", id, x, y,
                       radius, stops);
}

}  // namespace

bool IsTone(std::string_view word) {
    return std::ranges::find(kTones, word, &ToneRecipe::name) != kTones.end();
}

std::string Tone(std::string_view colour, std::string_view tone) {
    const auto recipe = std::ranges::find(kTones, tone, &ToneRecipe::name);
    if (recipe == kTones.end()) throw std::runtime_error(fmt::format("unknown tone \"{}\"", tone));
    const Rgb rgb = ParseRgb(colour);
    std::string text = "#";
    for (std::size_t channel = 0; channel < rgb.size(); ++channel) {
        // The factors are at most 1 and the blend lies between two channel values, so two hex
        // digits are enough. The shade of "#fff" is 201, 186, 219, or "#c9badb".
        const double value =
            std::lerp(rgb[channel] * recipe->multiply[channel], kWarmWhite[channel], recipe->warm_white);
        text += fmt::format("{:02x}", std::lround(value));
    }
    return text;
}

std::optional<std::string> GradientFor(std::string_view paint, std::string_view id) {
    const auto open = paint.find('(');
    if (open == std::string_view::npos || !paint.ends_with(')')) return std::nullopt;
    const std::string_view kind = paint.substr(0, open);
    const std::string colours(paint.substr(open + 1, paint.size() - open - 2));

    if (kind == "down") return Linear(id, 0, 100, EvenStops(colours));
    if (kind == "across") return Linear(id, 100, 0, EvenStops(colours));
    if (kind == "radial") return Radial(id, 50, 50, 50, EvenStops(colours));
    if (kind == "glow") {
        // The outer stop needs the colour without its opacity: "#fff/0.6" fades from 0.6 to 0 in
        // the same white.
        const std::string bare = colours.substr(0, colours.find('/'));
        return Radial(id, 50, 50, 50, Stop(0, colours) + Stop(1, bare + "/0"));
    }
    if (kind == "cel") {
        // The highlight sits up and to the left of the middle. Plain colour holds from 0.34 to
        // 0.545, and the narrow step to 0.565 gives the shade its crisp edge. Tone takes no
        // opacity, so a cel colour cannot have one.
        return Radial(id, 36, 28, 100,
                      Stop(0, Tone(colours, "light")) + Stop(0.34, colours) + Stop(0.545, colours) +
                          Stop(0.565, Tone(colours, "shade")));
    }
    // Other functions, such as "url(#x)", count as ordinary paints.
    return std::nullopt;
}

}  // namespace ember::sheet
