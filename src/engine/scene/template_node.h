#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace ember {

// One element of a template, with its styles, parameters and includes already worked in. It lives as long as
// the Templates do, so its address can key a cache. The readers throw, naming file and line, on a bad value.
class TemplateNode {
public:
    struct Attribute {
        std::string name;
        std::string value;
        // An attribute that nothing reads is a slip of the pen, and is reported.
        mutable bool read = false;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<TemplateNode> children;
    // The text between the tags.
    std::string content;
    // "ui/message_page.xml:12"
    std::string place;

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const std::string* Find(std::string_view name) const;
    const std::string& Require(std::string_view name) const;

    std::string Text(std::string_view name, std::string_view fallback = {}) const;
    double Number(std::string_view name, double fallback = 0) const;
    int Integer(std::string_view name, int fallback = 0) const;
    // "true" or "false".
    bool Flag(std::string_view name, bool fallback = false) const;
    // Separated by spaces; none when the attribute is absent.
    std::vector<double> Numbers(std::string_view name) const;
    // "x y", or one number for both.
    Vec2 Vector(std::string_view name, Vec2 fallback = {}) const;
    // "#RRGGBB", "#RRGGBBAA" or the name of a <color>.
    Color Colour(std::string_view name, Color fallback = {}) const;

    // One of several words: Choice("align", {{"left", Align::left}, {"right", Align::right}}, Align::left).
    template <class T>
    T Choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices,
             T fallback) const {
        const std::string* value = Find(name);
        if (!value) return fallback;
        for (const auto& [word, choice] : choices) {
            if (word == *value) return choice;
        }
        FailOn(name);
    }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    [[noreturn]] void FailOn(std::string_view name) const;
};

}  // namespace ember
