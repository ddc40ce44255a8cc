/*
 * Keeps the tree of objects: where each stands, which are active, and how they join and leave. An
 * object's active_ is a stored result of its own active_self_ and its parent's active_, so
 * whatever changes either must end in RefreshActive, which also runs the hooks. Destroy only takes
 * a tree out and marks it; the scene holds the memory until later, so hooks still on the stack can
 * return.
 */
#include "engine/scene/object.h"

#include <deque>

#include "base/log.h"
#include "engine/scene/scene.h"

namespace ember {

Object::Object(std::string object_name) : name(std::move(object_name)) {
    ++Scene::main().object_count_;
}

Object::~Object() {
    // Children do not take themselves off this list when deleted, so the loop walks an unchanging
    // vector.
    for (Object* child : children_) delete child;
    while (!components_.empty()) components_.pop_back();
    --Scene::main().object_count_;
}

Affine Object::LocalTransform() const {
    // Offset and turn add, stretch multiplies: a rotation of 30 with a turn of 15 draws at 45
    // degrees, a scale of 2 with a stretch of 0.5 at 1.
    return Affine::From(position + pose.offset, rotation + pose.turn, scale * pose.stretch);
}

Affine Object::WorldTransform() const {
    return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

Affine Object::RestTransform() const {
    const Affine local = Affine::From(position, rotation, scale);
    return parent_ ? parent_->RestTransform() * local : local;
}

Vec2 Object::WorldPosition() const {
    return parent_ ? parent_->RestTransform() * position : position;
}

void Object::SetWorldPosition(Vec2 world) {
    // Under a parent at (10, 0) with scale 2, the world point (14, 0) becomes position (2, 0).
    // Under a parent scaled to zero the position becomes zero.
    position = parent_ ? parent_->RestTransform().Inverse() * world : world;
}

void Object::ResetTransform() {
    position = {};
    rotation = 0;
    scale = {1, 1};
}

Layer Object::EffectiveLayer() const {
    return layer != Layer::inherit || !parent_ ? layer : parent_->EffectiveLayer();
}

Object& Object::AddChild(std::string child_name, bool active) {
    Object& child = *children_.emplace_back(new Object(std::move(child_name)));
    child.parent_ = this;
    child.active_self_ = active;
    // Set directly, without hooks, because a new child has no components yet; Add runs the hooks
    // of those that come later.
    child.active_ = active && active_;
    TellChildrenChanged();
    return child;
}

void Object::SetParent(Object& parent) {
    if (dying_) return;
    // Checked before anything changes, so a throw leaves the tree as it was.
    for (const Object* above = &parent; above; above = above->parent_) {
        if (above == this || above->dying_)
            throw std::logic_error(Path() + " cannot go under " + parent.Path());
    }
    // Read while the old parent is still known, since Detach clears it.
    const Vec2 world = WorldPosition();
    Detach();
    parent_ = &parent;
    parent.children_.push_back(this);
    SetWorldPosition(world);
    parent.TellChildrenChanged();
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnParentChanged();
    RefreshActive();
}

int Object::SiblingIndex() const {
    return parent_
               ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin())
               : 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Taken out first, so the index counts the other siblings only. In A B C, moving A to 1 gives
    // B A C, and moving it to 9 is clamped to 2 and gives B C A.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), this);
    parent_->TellChildrenChanged();
}

Object* Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // A queue visits level by level, which is what makes the first match the nearest. Inactive
    // objects are found too.
    std::deque<Object*> waiting(children_.begin(), children_.end());
    for (; !waiting.empty(); waiting.pop_front()) {
        Object* object = waiting.front();
        if (object->name == path.substr(0, slash)) {
            // If this match has no such descendant, the search goes on, so a later object of the
            // same name can still serve.
            Object* found = slash == path.npos ? object : object->Find(path.substr(slash + 1));
            if (found) return found;
        }
        waiting.insert(waiting.end(), object->children_.begin(), object->children_.end());
    }
    return nullptr;
}

std::string Object::Path() const {
    return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name;
}

void Object::SetActive(bool active) {
    if (active == active_self_ || dying_) return;
    active_self_ = active;
    if (parent_) parent_->TellChildrenChanged();
    RefreshActive();
}

void Object::Destroy() {
    if (dying_) return;
    // Set first, so that a hook that calls Destroy or SetActive on this object again does nothing.
    dying_ = true;
    active_self_ = false;
    RefreshActive();
    // Inactive ones are included because the whole tree has just been deactivated. Refs still work
    // during these hooks; they read as empty only after the marking below.
    for (Component* component : ComponentsBelow(true)) component->RunDestroyHook();
    if (destroyed()) return;  // A hook destroyed an ancestor, which took this along.
    MarkTreeDestroyed();
    Detach();
    Scene::main().destroyed_.emplace_back(this);
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    added.FollowObject();
    return added;
}

std::vector<Component*> Object::ComponentsBelow(bool with_inactive) const {
    std::vector<Component*> found;
    CollectComponents(with_inactive, found);
    return found;
}

void Object::CollectComponents(bool with_inactive, std::vector<Component*>& found) const {
    if (!active_ && !with_inactive) return;
    for (const auto& component : components_) found.push_back(component.get());
    for (const Object* child : children_) child->CollectComponents(with_inactive, found);
}

void Object::Detach() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    std::exchange(parent_, nullptr)->TellChildrenChanged();
}

// Every flag is right before the first hook runs, so a hook can start a routine on a child or hide it again.
void Object::RefreshActive() {
    std::vector<Component*> changed;
    SpreadActive(changed);
    for (Component* component : changed) component->FollowObject();
}

void Object::SpreadActive(std::vector<Component*>& changed) {
    const bool active = active_self_ && (!parent_ || parent_->active_);
    // Where the state stays the same, nothing below can change either. A child that was hidden
    // itself stays inactive when its parent is shown, and its subtree is skipped.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) changed.push_back(component.get());
    for (Object* child : children_) child->SpreadActive(changed);
}

void Object::MarkTreeDestroyed() {
    dying_ = true;
    MarkDestroyed();
    for (const auto& component : components_) component->MarkDestroyed();
    for (Object* child : children_) child->MarkTreeDestroyed();
}

void Object::TellChildrenChanged() {
    // By index, because a hook may add a component and so move the vector's storage.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnChildrenChanged();
}

}  // namespace ember
