/*
 * Builds trees of objects from expanded template nodes, using a vocabulary of tags, attributes and
 * classes that other code registers through the Template... constructors. Instantiate fetches the
 * expanded node, adds an inactive object and hands both to Build, which calls itself for child
 * elements and ends with Finish for the components. Reading and expanding the XML is left to the
 * TemplateExpander. Registration must come before the Build that needs the word, and a Templates
 * object must exist before main() is called.
 */
#include "engine/scene/templates.h"

#include <fmt/format.h>

#include <map>

#include "base/files.h"
#include "base/text.h"
#include "engine/scene/field.h"
#include "engine/scene/template_expander.h"
#include "engine/scene/template_registry.h"

namespace ember {
namespace {

using Actions = std::map<std::string, TemplateAction, std::less<>>;

struct Vocabulary {
    // Does nothing, but the tag has to be present, since Build rejects a tag that it cannot find
    // here.
    Actions elements{{"object", [](Object&, const TemplateNode&) {}}};
    Actions details;
    Actions attributes;
    Actions classes;
};

Vocabulary& TheVocabulary() {
    // Being local, it is constructed on the first call, so declarations at namespace scope can
    // register in whatever order their files are initialised.
    static Vocabulary vocabulary;
    return vocabulary;
}

Templates* current_templates = nullptr;

void ReadCommonAttributes(Object& object, const TemplateNode& node) {
    object.position = node.Vector("position");
    object.rotation = node.Number("rotation");
    object.scale = node.Vector("scale", {1, 1});
    object.opacity = node.Number("opacity", 1);
    object.layer = node.Choice(
        "layer", {{"world", Layer::world}, {"effect", Layer::effect}, {"ui", Layer::ui}}, Layer::inherit);
}

}  // namespace

TemplateElement::TemplateElement(std::string tag, TemplateAction action) {
    // emplace keeps the first action if a tag is declared twice; the later one is dropped without
    // notice.
    TheVocabulary().elements.emplace(std::move(tag), std::move(action));
}

TemplateDetail::TemplateDetail(std::string tag, TemplateAction action) {
    TheVocabulary().details.emplace(std::move(tag), std::move(action));
}

TemplateAttribute::TemplateAttribute(std::string name, TemplateAction action) {
    TheVocabulary().attributes.emplace(std::move(name), std::move(action));
}

TemplateClass::TemplateClass(std::string name, TemplateAction action) {
    TheVocabulary().classes.emplace(std::move(name), std::move(action));
}

Templates::Templates() : expander_(std::make_unique<TemplateExpander>()) {
    // A throwing constructor never leads to the destructor, so the pointer to the existing object
    // survives.
    if (current_templates) throw std::logic_error("there are templates already");
    current_templates = this;
}

Templates::~Templates() {
    current_templates = nullptr;
}

Templates& Templates::main() {
    if (!current_templates) throw std::logic_error("there are no templates");
    return *current_templates;
}

void Templates::LoadFolder(const std::filesystem::path& folder) {
    for (const auto& file : ListFiles(folder, ".xml")) {
        // The path is taken from the folder's parent, so the folder's own name stays in messages:
        // data/ui/page.xml loaded from data/ui becomes ui/page.xml.
        LoadText(ReadFile(file).value_or(""), file.lexically_relative(folder.parent_path()));
    }
}

void Templates::LoadText(std::string_view xml, const std::string& file_name) {
    expander_->Load(xml, file_name);
}

bool Templates::Contains(std::string_view name) const {
    return expander_->Contains(name);
}

std::vector<std::string> Templates::StandaloneNames() const {
    return expander_->StandaloneNames();
}

std::optional<Color> Templates::FindColor(std::string_view name) const {
    return expander_->FindColor(name);
}

Object& Templates::Instantiate(std::string_view name, Object& parent, bool activate) {
    const TemplateNode& node = expander_->Expanded(name);
    Object& object = parent.AddChild(node.Text("name", name), false);
    try {
        // Flag must stand on the left of &&. Otherwise activate == false would skip it, leaving
        // "active" unread, and Build would reject the attribute.
        activate = node.Flag("active", true) && activate;
        Build(object, node);
    } catch (...) {
        // Takes the half-built object out again before the fault goes on to the caller.
        object.Destroy();
        throw;
    }
    object.SetActive(activate);
    return object;
}

void Templates::Build(Object& object, const TemplateNode& node) {
    const Vocabulary& vocabulary = TheVocabulary();
    const auto element = vocabulary.elements.find(node.tag);
    if (element == vocabulary.elements.end()) node.Fail("is neither an element nor a template");

    ReadCommonAttributes(object, node);
    for (const std::string& name : Words(node.Text("class"))) {
        const auto found = vocabulary.classes.find(name);
        if (found == vocabulary.classes.end()) node.Fail(fmt::format("names the unknown class {}", name));
        found->second(object, node);
    }
    element->second(object, node);

    // Each child element is built to the end, its own OnLoad included, before this object's
    // components are finished, so their fields can find objects further down.
    for (const TemplateNode& child : node.children) {
        if (const auto detail = vocabulary.details.find(child.tag); detail != vocabulary.details.end()) {
            detail->second(object, child);
        } else {
            Build(object.AddChild(child.Text("name", child.tag), child.Flag("active", true)), child);
        }
    }

    for (const auto& attribute : node.attributes) {
        const auto hook = vocabulary.attributes.find(attribute.name);
        if (hook == vocabulary.attributes.end()) continue;
        // Having a hook counts as being read, whether or not the hook looks at the value.
        attribute.read = true;
        hook->second(object, node);
    }
    // Goes by index and asks for the size each time, because OnLoad may add components; one
    // appended on the way is finished too.
    for (size_t i = 0; i < object.components().size(); ++i) Finish(*object.components()[i], node);
    // Has to come last, as hooks, field binding and OnLoad may still read attributes above.
    for (const auto& attribute : node.attributes) {
        if (!attribute.read) node.Fail(fmt::format("has no use for the attribute {}", attribute.name));
    }
}

void Templates::Finish(Component& component, const TemplateNode& node) {
    Object& object = component.object();
    for (FieldBase* field : component.fields_) {
        // A field without a name binds to the component's own object, a named one to what Find
        // returns for that name. All fields are bound before OnLoad runs, but components later in
        // the list are not finished yet.
        if (field->Bind(field->name_.empty() ? &object : object.Find(field->name_))) continue;
        node.Fail(fmt::format("of {} has no object of the right kind for the field \"{}\"", object.name,
                              field->name_));
    }
    component.OnLoad(node);
}

}  // namespace ember
