// The XML templates of pages, cells, actors and effects.
//
//     <templates>
//       <color name="ember" value="#ff9a2e"/>
//       <style name="heading" style="outlined" font-size="48"/>   style="a b" lends attributes; later ones
//       win <template name="Dialog" title="">                          further attributes are parameters'
//       defaults
//         <object> <text phrase="${title}"/> <slot/> </object>
//       </template>
//       <template name="QuitPage">
//         <Dialog class="QuitPage" title="ui/quit"> ... </Dialog>  a template's name as a tag includes it
//       </template>
//     </templates>
//
// An include's attributes set parameters, or else override those of the included root. Its children go to the
// <slot name="..."> that their slot="..." names, to the nameless <slot>, or under the root; a slot's own
// children are its default. An attribute that is only a parameter, and that parameter empty, is left out. A
// template that is only ever included may have several roots (a set of clips).
//
// Every object takes name, class, active, layer, position, rotation, scale and opacity.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/color.h"
#include "engine/scene/object.h"

namespace ember {

class TemplateExpander;

// Loads templates and builds objects from them. There is one at a time. Faults are thrown as
// std::runtime_error and name the file.
class Templates {
public:
    Templates();
    Templates(const Templates&) = delete;
    ~Templates();

    static Templates& main();

    // Reads every .xml file below `folder`.
    void LoadFolder(const std::filesystem::path& folder);
    void LoadText(std::string_view xml, const std::string& file_name);

    bool Contains(std::string_view name) const;
    // The templates that no other one includes.
    std::vector<std::string> StandaloneNames() const;
    std::optional<Color> FindColor(std::string_view name) const;

    // A new object, named after the template, as the last child of `parent`. It is complete before it is
    // activated, which happens unless `activate` is false or the template says active="false".
    Object& Instantiate(std::string_view name, Object& parent, bool activate = true);

private:
    static void Build(Object& object, const TemplateNode& node);
    static void Finish(Component& component, const TemplateNode& node);

    std::unique_ptr<TemplateExpander> expander_;
};

}  // namespace ember
