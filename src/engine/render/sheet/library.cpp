/*
 * Reads the XML sheets of a folder and multiplies their sprites out into stamps, each with its own
 * name and a full set of parameters. The constructor first enters the parts and palettes of all
 * files in tables, then walks each sheet from its root down and hands every variant row on to the
 * children. A sprite met on that walk gathers defaults from itself and its ancestors and goes into
 * the name table. Several parts or palettes may share a name; the path of the asking file then
 * decides between them.
 */
#include "engine/render/sheet/library.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "base/files.h"
#include "base/log.h"

namespace ember::sheet {
namespace {

bool Is(pugi::xml_node node, std::string_view tag) {
    return node.name() == tag;
}

bool IsParameter(pugi::xml_attribute attribute) {
    const std::string_view name = attribute.name();
    return name != "name" && name != "palette";
}

// Picks the definition whose path has the longest beginning in common with the asking file, so one
// in the same file or folder is preferred. On a tie the one read first wins, as a multimap keeps
// equal keys in order of insertion.
const Definition& Nearest(const std::multimap<std::string, Definition>& definitions, std::string_view kind,
                          const std::string& name, const std::string& asking_file) {
    const auto [first, last] = definitions.equal_range(name);
    if (first == last) throw std::runtime_error(fmt::format("unknown {} \"{}\"", kind, name));
    const auto shared_length = [&](const auto& entry) {
        return std::ranges::mismatch(asking_file, entry.second.file).in1 - asking_file.begin();
    };
    return std::ranges::max_element(first, last, {}, shared_length)->second;
}

// The values that a variant's attribute stands for: "1..3" is three of them.
std::vector<std::string> Values(const char* text) {
    int first = 0;
    int last = 0;
    char trailing = 0;
    // Exactly two fields must match: "1..3x" also fills the trailing character, makes three and
    // stays plain text. The width of 4 bounds the length of a range. "3..1" matches but yields no
    // values, and so no rows for its variant.
    if (std::sscanf(text, "%4d..%4d%c", &first, &last, &trailing) != 2) return {text};
    std::vector<std::string> values;
    for (int value = first; value <= last; ++value) values.push_back(std::to_string(value));
    return values;
}

}  // namespace

Library::Library(const std::filesystem::path& folder) {
    for (const auto& path : ListFiles(folder, ".xml")) Read(path);
    // Only now, since a variant may name a palette of a later file.
    for (const Definition& sheet : sheets_) StampOut(sheet, {});
}

void Library::Read(const std::filesystem::path& path) {
    const std::string file = path.string();
    // The nodes in the tables point into this document, so it has to live as long as they do and
    // must not move; a deque leaves its elements in place as it grows.
    pugi::xml_document& document = documents_.emplace_back();
    if (const auto result = document.load_file(path.c_str()); !result) {
        LogError("{}: {} at byte {}", file, result.description(), result.offset);
        return;
    }
    const pugi::xml_node sheet = document.child("sheet");
    if (!sheet) {
        LogError("{}: the root element must be <sheet>", file);
        return;
    }
    sheets_.push_back({sheet, file});
    for (const pugi::xml_node part : sheet.children("part")) {
        parts_.emplace(part.attribute("name").value(), Definition{part, file});
    }
    for (const pugi::xml_node palette : sheet.children("palette")) {
        palettes_.emplace(palette.attribute("name").value(), Definition{palette, file});
    }
}

// Each nested family or sprite gets a call and a try block of its own, so an error ends the
// remaining rows of that element while its siblings go on. A family of 2 rows around a sprite of 3
// makes 6 stamps.
void Library::StampOut(const Definition& element, const Params& given) {
    const bool in_sheet = Is(element.node, "sheet");
    try {
        for (const Params& row : Variants(element, given)) {
            if (Is(element.node, "sprite")) {
                AddStamp(element, row);
                continue;
            }
            for (const pugi::xml_node child : element.node.children()) {
                const bool shared = in_sheet && (Is(child, "part") || Is(child, "palette"));
                if (Is(child, "sprite") || Is(child, "family")) {
                    StampOut({child, element.file}, row);
                } else if (!shared && !Is(child, "variant")) {
                    LogError("{}: <{}> cannot stand in a <{}>", element.file, child.name(),
                             element.node.name());
                }
            }
        }
    } catch (const std::exception& error) {
        LogError("{}: <{}> \"{}\": {}", element.file, element.node.name(),
                 element.node.attribute("name").value(), error.what());
    }
}

// Several variants add their rows up, while the attributes of one variant multiply: "1..2" in one
// and "1..3" in another give 6 rows. The palette goes in first, so that the variant's own
// attributes override its entries.
std::vector<Params> Library::Variants(const Definition& element, const Params& given) const {
    if (!element.node.child("variant")) return {given};
    std::vector<Params> all;
    for (const pugi::xml_node variant : element.node.children("variant")) {
        std::vector<Params> rows{given};
        if (const auto palette = variant.attribute("palette")) {
            ApplyPalette(rows.front(), given.Expand(palette.value()), element.file);
        }
        for (const pugi::xml_attribute attribute : variant.attributes()) {
            std::vector<Params> multiplied;
            for (const Params& row : rows) {
                for (std::string& value : Values(attribute.value())) {
                    multiplied.emplace_back(row).Set(attribute.name(), std::move(value));
                }
            }
            rows = std::move(multiplied);
        }
        all.insert(all.end(), rows.begin(), rows.end());
    }
    return all;
}

void Library::AddStamp(const Definition& sprite, Params params) {
    // Defaults never replace a value, so walking upwards lets variant rows win over the sprite,
    // and the sprite over its ancestors, nearest first. The name is expanded after this because it
    // may mention any of them.
    for (pugi::xml_node node = sprite.node; node; node = node.parent()) {
        AddDefaults(params, {node, sprite.file});
    }
    const std::string name = params.Expand(sprite.node.attribute("name").value());
    if (name.empty()) throw std::runtime_error("a sprite needs a name");
    if (const auto earlier = stamps_by_name_.find(name); earlier != stamps_by_name_.end()) {
        LogError("{}: sprite \"{}\" is already drawn in {}", sprite.file, name, earlier->second->file);
        return;
    }
    // The name table points into this container, which must therefore keep its elements in place
    // when it grows.
    stamps_.push_back({sprite, name, std::move(params)});
    stamps_by_name_.emplace(name, &stamps_.back());
}

const Stamp& Library::Sprite(const std::string& name) const {
    const auto found = stamps_by_name_.find(name);
    if (found == stamps_by_name_.end()) {
        throw std::runtime_error(fmt::format("unknown sprite \"{}\"", name));
    }
    return *found->second;
}

const Definition& Library::Part(const std::string& name, const std::string& asking_file) const {
    return Nearest(parts_, "part", name, asking_file);
}

void Library::AddDefaults(Params& params, const Definition& element) const {
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        if (IsParameter(attribute)) params.SetDefault(attribute.name(), attribute.value());
    }
    // Coming after the attributes, the palette only fills what they left open, and its name may
    // mention them. A palette's own palette is not followed, which ends the recursion after one
    // step.
    if (const auto palette = element.node.attribute("palette"); palette && !Is(element.node, "palette")) {
        AddDefaults(params, Nearest(palettes_, "palette", params.Expand(palette.value()), element.file));
    }
}

// Overwrites where AddDefaults would not, so callers set the values that should win afterwards.
void Library::ApplyPalette(Params& params, const std::string& name, const std::string& asking_file) const {
    for (const auto entry : Nearest(palettes_, "palette", name, asking_file).node.attributes()) {
        if (IsParameter(entry)) params.Set(entry.name(), entry.value());
    }
}

}  // namespace ember::sheet
