/*
 * Converts the record of cached chart versions to XML text and back. Serialize puts the index in
 * an attribute of the root and one child per chart under "v"; Deserialize expects that shape and
 * builds its result in a local record. It returns that record only once every entry has been read,
 * so a half-filled one never gets out.
 */
#include "game/data/chart_version.h"

#include <pugixml.hpp>
#include <sstream>

#include "base/numbers.h"

namespace ember {

std::string CurrentChartVersion::Serialize() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("c");
    root.append_attribute("tfi") = charts_file_id;
    pugi::xml_node entries = root.append_child("v");
    for (const auto& [name, file_id] : version) {
        pugi::xml_node entry = entries.append_child("e");
        entry.append_attribute("k") = name.c_str();
        entry.append_attribute("v") = file_id;
    }
    std::ostringstream text;
    root.print(text, "", pugi::format_raw);
    return text.str();
}

CurrentChartVersion CurrentChartVersion::Deserialize(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return {};
    const pugi::xml_node root = document.document_element();
    const pugi::xml_node entries = root.child("v");
    // A missing "tfi" counts as 0, but one that is present and does not parse discards the whole
    // record.
    const std::optional<int> index_id = TryParse<int>(root.attribute("tfi").as_string("0"));
    if (!entries || !index_id) return {};

    CurrentChartVersion record{.charts_file_id = *index_id};
    for (const pugi::xml_node entry : entries.children()) {
        const pugi::xml_attribute name = entry.attribute("k");
        const std::optional<int> file_id = TryParse<int>(entry.attribute("v").value());
        // One bad entry also gives up the index and the entries already read.
        if (!name || !file_id) return {};
        // If a name occurs twice, the later file id wins.
        record.version.insert_or_assign(name.value(), *file_id);
    }
    return record;
}

}  // namespace ember
