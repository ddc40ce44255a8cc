#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/template_node.h"

namespace ember {

// Reads template files and works styles, parameters, includes and slots into plain trees of elements.
class TemplateExpander {
public:
    void Load(std::string_view xml, const std::string& file_name);

    bool Contains(std::string_view name) const { return templates_.contains(name); }
    std::vector<std::string> StandaloneNames() const;
    std::optional<Color> FindColor(std::string_view name) const;
    // Expanded on first use, and kept.
    const TemplateNode& Expanded(std::string_view name);

private:
    using Nodes = std::vector<TemplateNode>;
    using NodesByName = std::map<std::string, TemplateNode, std::less<>>;
    struct Scope;

    void Expand(const TemplateNode& source, Scope& scope, Nodes& output) const;
    void Include(const TemplateNode& definition, TemplateNode include, int depth, Nodes& output) const;
    void ApplyStyles(TemplateNode& node, int depth) const;

    NodesByName templates_;
    NodesByName styles_;
    NodesByName colors_;
    NodesByName expanded_;
};

}  // namespace ember
