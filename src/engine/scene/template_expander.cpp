/*
 * Builds finished element trees from XML definitions of templates, styles and colors. Load files
 * the definitions by name; Expanded turns one template into a tree on first request and keeps it,
 * so what it uses must be loaded before. Expand and Include call each other on the way down:
 * Expand fills in parameters, applies styles and resolves slots, and Include gives a template's
 * contents to Expand with the Scope of that one use. Code after a call to Fail counts on it not
 * returning.
 */
#include "engine/scene/template_expander.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <ranges>
#include <set>

#include "base/text.h"

namespace ember {
namespace {

using Attribute = TemplateNode::Attribute;
using Parameters = std::map<std::string, std::string>;

// Deeper than this, a template or style must be including itself.
constexpr int kDeepestNesting = 32;

// Turns offsets, asked for in rising order, into places.
struct PlaceFinder {
    std::string_view text;
    const std::string& file;
    ptrdiff_t offset = 0;
    ptrdiff_t line = 1;

    std::string At(ptrdiff_t wanted) {
        // Newlines are counted from the last offset on, so a file is gone through only once. An
        // offset that goes back or lies past the end is clamped, which keeps the count inside the
        // text.
        wanted = std::clamp<ptrdiff_t>(wanted, offset, std::ssize(text));
        line += std::count(text.begin() + offset, text.begin() + wanted, '\n');
        offset = wanted;
        return fmt::format("{}:{}", file, line);
    }
};

TemplateNode ReadNode(pugi::xml_node xml, PlaceFinder& places) {
    // The place is asked for before the children are read, which keeps the offsets rising. Only
    // the first piece of text directly inside the element becomes its content.
    TemplateNode node{
        .tag = xml.name(), .content = xml.child_value(), .place = places.At(xml.offset_debug())};
    for (const auto attribute : xml.attributes())
        node.attributes.push_back({attribute.name(), attribute.value()});
    for (const auto child : xml.children()) {
        if (child.type() == pugi::node_element) node.children.push_back(ReadNode(child, places));
    }
    return node;
}

std::string Substitute(const TemplateNode& node, std::string_view text, const Parameters& parameters) {
    std::string result;
    for (size_t start = text.find("${"); start != text.npos; start = text.find("${")) {
        const size_t end = text.find('}', start);
        const std::string name(text.substr(start + 2, end - start - 2));
        // Without a closing brace the name is all the remaining text, and this fails before end is
        // used as a position.
        if (end == text.npos || !parameters.contains(name)) node.Fail("uses the unknown parameter " + name);
        // With x set to 7, a${x}b adds a7 to the result and leaves b to search. An inserted value
        // is not searched itself, so a ${ in it stays as it is.
        result.append(text.substr(0, start)).append(parameters.at(name));
        text.remove_prefix(end + 1);
    }
    return result.append(text);
}

std::optional<std::string> Take(TemplateNode& node, std::string_view name) {
    const auto found = std::ranges::find(node.attributes, name, &Attribute::name);
    if (found == node.attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    node.attributes.erase(found);
    return value;
}

// Classes add up; any other attribute replaces its namesake.
void Override(TemplateNode& node, Attribute attribute) {
    const auto old = Take(node, attribute.name);
    // The new classes come first: overriding class a with b gives "b a".
    if (old && attribute.name == "class") attribute.value += " " + *old;
    node.attributes.push_back(std::move(attribute));
}

void CollectTags(const TemplateNode& node, std::set<std::string>& tags) {
    tags.insert(node.tag);
    for (const TemplateNode& child : node.children) CollectTags(child, tags);
}

}  // namespace

// What one include hands to its template.
struct TemplateExpander::Scope {
    Parameters parameters;
    // Children given to the include, already expanded where they were written. A slot takes its
    // entry out, so what remains at the end found no place.
    std::map<std::string, Nodes> slots;
    // Number of includes around this one, 0 for a template requested through Expanded.
    int depth = 0;
};

void TemplateExpander::Load(std::string_view xml, const std::string& file_name) {
    PlaceFinder places{xml, file_name};
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw std::runtime_error(fmt::format("{}: {}", places.At(result.offset), result.description()));
    }
    for (TemplateNode& node : ReadNode(document.document_element(), places).children) {
        NodesByName* definitions = node.tag == "template" ? &templates_
                                   : node.tag == "style"  ? &styles_
                                   : node.tag == "color"  ? &colors_
                                                          : nullptr;
        // Taken off, because the attributes that stay on a template are its parameters with their
        // defaults.
        const auto name = Take(node, "name");
        if (!definitions || !name) node.Fail("is not a named template, style or color");
        // When the name is already known, try_emplace does not move from the node, so the failure
        // below can still use it.
        const auto [known, added] = definitions->try_emplace(*name, std::move(node));
        if (!added) node.Fail(fmt::format("{} is also defined at {}", *name, known->second.place));
    }
}

std::vector<std::string> TemplateExpander::StandaloneNames() const {
    std::set<std::string> included;
    for (const auto& [name, definition] : templates_) CollectTags(definition, included);
    std::vector<std::string> names;
    for (const auto& [name, definition] : templates_) {
        // A template used as a tag in any template, even in itself, is not standalone.
        if (!included.contains(name)) names.push_back(name);
    }
    return names;
}

std::optional<Color> TemplateExpander::FindColor(std::string_view name) const {
    const auto found = colors_.find(name);
    // Text that is no valid hex color gives none, just like an unknown name.
    return found == colors_.end() ? std::nullopt : Color::FromHex(found->second.Text("value"));
}

const TemplateNode& TemplateExpander::Expanded(std::string_view name) {
    if (const auto known = expanded_.find(name); known != expanded_.end()) return known->second;
    const auto definition = templates_.find(name);
    if (definition == templates_.end())
        throw std::runtime_error(fmt::format("there is no template {}", name));
    Nodes roots;
    // The name is not a parameter, so it ends up on the root element. As a leftover attribute it
    // also makes Include insist on exactly one root, which the next line relies on.
    Include(definition->second,
            {.attributes = {{"name", std::string(name)}}, .place = definition->second.place}, 0, roots);
    return expanded_.emplace(name, std::move(roots.front())).first->second;
}

void TemplateExpander::Expand(const TemplateNode& source, Scope& scope, Nodes& output) const {
    TemplateNode node{.tag = source.tag,
                      .content = Substitute(source, source.content, scope.parameters),
                      .place = source.place};
    for (const Attribute& attribute : source.attributes) {
        std::string value = Substitute(source, attribute.value, scope.parameters);
        // An attribute that becomes empty through its parameters is left out, so a style or an
        // inner template's default can supply it. One written empty is kept.
        if (!value.empty() || attribute.value.empty())
            node.attributes.push_back({attribute.name, std::move(value)});
    }
    // Children are expanded in the scope of the template they are written in, before any include
    // receives them; an inner template's parameters do not reach them.
    for (const TemplateNode& child : source.children) Expand(child, scope, node.children);
    // Done before the tag is looked at, so a style on an include can supply that template's
    // parameters.
    ApplyStyles(node, 0);

    if (node.tag == "slot") {
        // Extracting uses the filling up: a second slot of the same name shows its own children,
        // the fallback.
        auto filling = scope.slots.extract(node.Text("name"));
        for (TemplateNode& child : filling ? filling.mapped() : node.children) {
            // A slot can itself fill a slot of an inner include.
            if (node.Has("slot")) Override(child, {"slot", node.Text("slot")});
            output.push_back(std::move(child));
        }
    } else if (const auto definition = templates_.find(node.tag); definition != templates_.end()) {
        Include(definition->second, std::move(node), scope.depth + 1, output);
    } else {
        output.push_back(std::move(node));
    }
}

void TemplateExpander::Include(const TemplateNode& definition, TemplateNode include, int depth,
                               Nodes& output) const {
    // Stops endless recursion: depth 32 still works, 33 fails.
    if (depth > kDeepestNesting) include.Fail("includes itself");
    Scope scope{.depth = depth};
    for (const Attribute& parameter : definition.attributes) {
        // A default may be made from the parameters before it.
        const auto given = Take(include, parameter.name);
        scope.parameters[parameter.name] =
            given ? *given : Substitute(definition, parameter.value, scope.parameters);
    }
    for (TemplateNode& child : include.children) {
        const std::string slot = Take(child, "slot").value_or("");
        scope.slots[slot].push_back(std::move(child));
    }

    Nodes roots;
    for (const TemplateNode& root : definition.children) Expand(root, scope, roots);
    // Leftover attributes and unplaced children need one clear element to go to. A bare include
    // has neither, so its template may have several roots or none.
    if (roots.size() != 1 && (!include.attributes.empty() || !scope.slots.empty())) {
        definition.Fail("needs exactly one root element to be used as at " + include.place);
    }
    // The root's styles are already applied, so attributes of the include win over those as well.
    for (Attribute& attribute : include.attributes) Override(roots.front(), std::move(attribute));
    for (auto& [name, unplaced] : scope.slots) {
        if (!name.empty()) include.Fail("has no slot " + name);
        // Children that named no slot and met no unnamed one go after the root's own children.
        std::ranges::move(unplaced, std::back_inserter(roots.front().children));
    }
    // Faults of the root, such as a missing field, are best looked for where it was included.
    if (roots.size() == 1 && depth > 0) roots.front().place = include.place;
    std::ranges::move(roots, std::back_inserter(output));
}

void TemplateExpander::ApplyStyles(TemplateNode& node, int depth) const {
    if (depth > kDeepestNesting) node.Fail("includes itself");
    const std::vector<std::string> names = Words(Take(node, "style").value_or(""));
    // The last style named wins, because it goes first and the others only fill gaps. With "a b",
    // a width in b hides the one in a.
    for (const std::string& name : std::views::reverse(names)) {
        const auto found = styles_.find(name);
        if (found == styles_.end()) node.Fail("names the unknown style " + name);
        TemplateNode style = found->second;
        // Works on a copy, whose own attributes take precedence over those of the styles it names.
        ApplyStyles(style, depth + 1);
        for (Attribute& lent : style.attributes) {
            // What the element has itself stays. This holds for class too, which is not added up
            // here as it is in Override.
            if (std::ranges::count(node.attributes, lent.name, &Attribute::name) > 0) continue;
            lent.read = true;  // A style may serve several kinds of element.
            node.attributes.push_back(std::move(lent));
        }
    }
}

}  // namespace ember
