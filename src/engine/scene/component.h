#pragma once

#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"

namespace ember {

class FieldBase;
class Object;
class TemplateNode;

// A piece of behaviour on an object. Override the hooks that it needs; an exception ends only that call.
class Component : public Referable {
public:
    virtual ~Component();

    // Not yet there in the constructor.
    Object& object() const { return *object_; }
    // Shows or hides the whole object.
    void SetVisible(bool visible) const;
    bool visible() const;

    // Runs `routine` up to its first wait and then once a frame, until it ends or the object is deactivated.
    // On an inactive object nothing runs.
    RoutineHandle Start(Routine routine);
    // Stops what `slot` holds and puts the new routine there.
    void Restart(RoutineHandle& slot, Routine routine);
    void StopAllRoutines();

protected:
    // Made from a template: fields are bound and children exist, but nothing is active yet.
    virtual void OnLoad(const TemplateNode&) {}
    // Once, when the object first becomes active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only if OnCreate has run.
    virtual void OnDestroy() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnQuit() {}
    virtual void OnParentChanged() {}
    // A child was added, removed, moved, shown or hidden.
    virtual void OnChildrenChanged() {}

private:
    friend class FieldBase;
    friend class Object;
    friend class Scene;
    friend class Templates;

    // The per-frame hooks, in the order in which they run; routines run between OnUpdate and OnAnimate. A
    // hook that is not overridden takes itself off the scene's list, so idle components cost nothing.
    enum Phase { kFixedUpdate, kUpdate, kAnimate, kLateUpdate, kBeforeDraw, kPhaseCount };
    virtual void OnFixedUpdate() { unwanted_[kFixedUpdate] = true; }
    virtual void OnUpdate() { unwanted_[kUpdate] = true; }
    virtual void OnAnimate() { unwanted_[kAnimate] = true; }
    virtual void OnLateUpdate() { unwanted_[kLateUpdate] = true; }
    // Only in frames that are drawn, so it must change nothing but looks.
    virtual void OnBeforeDraw() { unwanted_[kBeforeDraw] = true; }

    void FollowObject();
    void RunDestroyHook();

    Object* object_ = nullptr;
    std::vector<FieldBase*> fields_;
    std::vector<RoutineHandle> routines_;
    bool created_ = false;
    bool enabled_ = false;
    bool started_ = false;
    bool unwanted_[kPhaseCount] = {};
    bool listed_[kPhaseCount] = {};
};

}  // namespace ember
