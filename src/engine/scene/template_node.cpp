/*
 * Turns the attribute texts of one template element into typed values, or throws with the
 * element's place and tag. The readers reach the text through Find, which also marks the attribute
 * as read, and Templates::Build later rejects an attribute left unmarked. An absent attribute
 * yields the caller's fallback, while one that is present but malformed ends in FailOn.
 */
#include "engine/scene/template_node.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/scene/templates.h"

namespace ember {

const std::string* TemplateNode::Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name != name) continue;
        // Possible on a const node because the member is mutable. Has goes through here too, so
        // merely asking counts as reading.
        attribute.read = true;
        return &attribute.value;
    }
    return nullptr;
}

const std::string& TemplateNode::Require(std::string_view name) const {
    const std::string* value = Find(name);
    if (!value) Fail(fmt::format("needs the attribute {}", name));
    return *value;
}

std::string TemplateNode::Text(std::string_view name, std::string_view fallback) const {
    const std::string* value = Find(name);
    return value ? *value : std::string(fallback);
}

double TemplateNode::Number(std::string_view name, double fallback) const {
    const std::string* value = Find(name);
    // Both branches become an optional, so an empty one can only mean text that did not parse.
    const auto number = value ? TryParse<double>(*value) : fallback;
    if (!number) FailOn(name);
    return *number;
}

int TemplateNode::Integer(std::string_view name, int fallback) const {
    const std::string* value = Find(name);
    const auto number = value ? TryParse<int>(*value) : fallback;
    if (!number) FailOn(name);
    return *number;
}

bool TemplateNode::Flag(std::string_view name, bool fallback) const {
    return Choice(name, {{"true", true}, {"false", false}}, fallback);
}

std::vector<double> TemplateNode::Numbers(std::string_view name) const {
    std::vector<double> numbers;
    for (const std::string& word : Words(Text(name))) {
        const auto number = TryParse<double>(word);
        if (!number) FailOn(name);
        numbers.push_back(*number);
    }
    return numbers;
}

Vec2 TemplateNode::Vector(std::string_view name, Vec2 fallback) const {
    if (!Has(name)) return fallback;
    const std::vector<double> numbers = Numbers(name);
    // Absence was dealt with above, so no numbers here means an attribute without words.
    if (numbers.empty() || numbers.size() > 2) FailOn(name);
    // With a single number, front and back are the same element: "3" gives {3, 3} and "3 4" gives
    // {3, 4}.
    return {numbers.front(), numbers.back()};
}

Color TemplateNode::Colour(std::string_view name, Color fallback) const {
    const std::string* value = Find(name);
    if (!value) return fallback;
    // Only a colour name needs the current Templates; main() throws if there is none.
    const auto color = value->starts_with('#') ? Color::FromHex(*value) : Templates::main().FindColor(*value);
    if (!color) FailOn(name);
    return *color;
}

void TemplateNode::Fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: <{}> {}", place, tag, problem));
}

void TemplateNode::FailOn(std::string_view name) const {
    Fail(fmt::format("cannot have {}=\"{}\"", name, Text(name)));
}

}  // namespace ember
