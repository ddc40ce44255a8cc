/*
 * Looks scene objects up by tag in a map that the static methods share. Initialize must run first,
 * and again once tagged objects have been added. The map holds Refs, so an object destroyed since
 * then is passed over at look-up.
 */
#include "game/core/object_tag.h"

#include <map>

#include "engine/scene/scene.h"
#include "engine/scene/template_registry.h"
#include "game/core/util/utility.h"

namespace ember {
namespace {

const TemplateAttribute kTag{
    "tag", [](Object& object, const TemplateNode& node) { object.Add<ObjectTag>().tag = node.Text("tag"); }};

std::multimap<std::string, Ref<Object>> registered;

}  // namespace

void ObjectTag::Initialize() {
    registered.clear();
    for (const ObjectTag* tagged : Scene::main().root().GetAllInChildren<ObjectTag>(true)) {
        registered.emplace(tagged->tag, tagged->object());
    }
}

std::vector<Object*> ObjectTag::Get(const std::string& tag) {
    std::vector<Object*> objects;
    // Equal keys keep the order of their registration, so GetFirst yields the earliest registered
    // object that is still alive.
    for (auto [entry, end] = registered.equal_range(tag); entry != end; ++entry) {
        if (entry->second) objects.push_back(entry->second.get());
    }
    return objects;
}

Object* ObjectTag::GetFirst(const std::string& tag) {
    const std::vector<Object*> objects = Get(tag);
    return objects.empty() ? nullptr : objects.front();
}

Object* ObjectTag::GetRandom(const std::string& tag) {
    return Utility::GetRandom(Get(tag));
}

}  // namespace ember
