// The vocabulary of templates. Each word is declared at namespace scope in the .cpp file that implements it:
//
//     const ComponentClass<MessagePage> kClass;
//     const TemplateElement kImage{"image", [](Object& object, const TemplateNode&) {
//     object.GetOrAdd<Image>(); }};
//
// An object is built in this order: the common attributes, its class components, its element, its children
// and details in turn, its attribute hooks; then each component gets its fields and OnLoad.
#pragma once

#include <functional>
#include <string>

#include "base/type_name.h"
#include "engine/scene/object.h"
#include "engine/scene/template_node.h"

namespace ember {

using TemplateAction = std::function<void(Object&, const TemplateNode&)>;

// A tag that makes a child object and fits it out. It should use GetOrAdd, so that a class can stand in for
// the element's own component: <button class="HoldButton">.
struct TemplateElement {
    TemplateElement(std::string tag, TemplateAction action);
};

// A tag that makes no object but adds to the one around it, and reads its own children: <clip>.
struct TemplateDetail {
    TemplateDetail(std::string tag, TemplateAction action);
};

// An attribute that any object may carry: phrase="ui/ok".
struct TemplateAttribute {
    TemplateAttribute(std::string name, TemplateAction action);
};

// A name for class="...", which lists components to add.
struct TemplateClass {
    TemplateClass(std::string name, TemplateAction action);
};

template <class T>
struct ComponentClass : TemplateClass {
    explicit ComponentClass(std::string name = TypeName(typeid(T)))
        : TemplateClass(std::move(name), [](Object& object, const TemplateNode&) { object.Add<T>(); }) {}
};

}  // namespace ember
