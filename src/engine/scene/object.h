#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace ember {

// Which camera draws an object. Most objects take their parent's.
enum class Layer { inherit, world, effect, ui };

// What clips add to an object's own transform. Only they write it, so they never fight layout or code.
struct Pose {
    Vec2 offset;
    double turn = 0;
    Vec2 stretch{1, 1};
    double opacity = 1;
};

// A node of the scene: a name, a transform, components and children. Later siblings are drawn on top. The
// scene owns every object; keep a Ref to one.
class Object final : public Referable {
public:
    ~Object();

    std::string name;
    // Relative to the parent.
    Vec2 position;
    double rotation = 0;
    Vec2 scale{1, 1};
    // Multiplies down the tree.
    double opacity = 1;
    Pose pose;
    Layer layer = Layer::inherit;

    // The transforms that drawing uses, poses included.
    Affine LocalTransform() const;
    Affine WorldTransform() const;
    // Where the object stands. Poses are left out, so that the game plays the same whether it is drawn or
    // not.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 world);
    void ResetTransform();
    Layer EffectiveLayer() const;

    // None for the scene's root.
    Object* parent() const { return parent_; }
    // Copy it before a walk that may add, move or destroy children.
    std::span<Object* const> children() const { return children_; }
    Object& AddChild(std::string child_name, bool active = true);
    // Makes this the last child of `parent`. Its position in the world is kept, its other values stay
    // relative.
    void SetParent(Object& parent);
    int SiblingIndex() const;
    // Clamped, so 0 is the first and any large index the last.
    void SetSiblingIndex(int index);
    // The nearest descendant of that name. In "a/b", levels between may be left out.
    Object* Find(std::string_view path) const;
    // "Canvas/Hud/btn_boss", for messages.
    std::string Path() const;

    bool active_self() const { return active_self_; }
    // Active itself, and so are all its ancestors.
    bool active() const { return active_; }
    // Runs the creation, enable and disable hooks before it returns. Deactivating ends the routines.
    void SetActive(bool active);
    // Takes this and its children out of the scene at once; their memory goes at the end of the frame.
    void Destroy();

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Add(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    // The first component that is a T, or none.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    // On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }

    // On this object and below it, parents first.
    template <class T>
    std::vector<T*> GetAllInChildren(bool with_inactive = false) const {
        std::vector<T*> found;
        for (Component* component : ComponentsBelow(with_inactive)) {
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

private:
    friend class Scene;

    explicit Object(std::string object_name);
    std::vector<Component*> ComponentsBelow(bool with_inactive) const;
    void CollectComponents(bool with_inactive, std::vector<Component*>& found) const;
    Affine RestTransform() const;
    void Detach();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& changed);
    void MarkTreeDestroyed();
    void TellChildrenChanged();

    Object* parent_ = nullptr;
    std::vector<Object*> children_;  // Owned.
    std::vector<std::unique_ptr<Component>> components_;
    bool active_self_ = false;
    bool active_ = false;
    bool dying_ = false;
};

}  // namespace ember
