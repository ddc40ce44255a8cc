#pragma once

#include <memory>
#include <vector>

#include "engine/routine/scheduler.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace ember {

// Owns the objects and steps their hooks and routines. There is one at a time.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    ~Scene();

    static Scene& main();

    Object& root() { return *root_; }
    Time& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    int object_count() const { return object_count_; }

    // Runs a routine that belongs to no object.
    RoutineHandle Start(Routine routine);

    // A frame is Update, then BeforeDraw and the drawing if it is drawn, then EndFrame.
    void Update(double real_seconds);
    void BeforeDraw();
    void EndFrame();

    // Run the hook of that name on every active component.
    void Pause();
    void Resume();
    void Quit();

    // The game asks to end; whoever runs the frames then calls Quit and stops.
    void RequestQuit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

    // Ends every routine and destroys every object, for owners whose other parts must outlive them.
    void Clear();

private:
    friend class Component;
    friend class Object;

    using Hook = void (Component::*)();

    void Enlist(Component& component);
    void RunStartHooks();
    void RunPhase(Component::Phase phase, Hook hook);
    void RunOnAll(Hook hook);

    Time time_;
    double fixed_debt_ = 0;
    int object_count_ = 0;
    bool quit_requested_ = false;
    Scheduler scheduler_;
    std::unique_ptr<Object> root_;
    std::vector<std::unique_ptr<Object>> destroyed_;
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Component>> phases_[Component::kPhaseCount];
};

}  // namespace ember
