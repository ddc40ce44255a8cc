// Views own widgets and animation; controllers own the logic and exist once for each class (see Resolve).
#pragma once

#include <functional>

#include "base/signal.h"
#include "game/core/content.h"

namespace ember {

class View;

// Base of the game's components. What is added to `disposer` ends with the component, or when a view is
// unbound.
class GameComponent : public IContent {
public:
    // Each calls `action` later, unless the object is deactivated first.
    void NextUpdate(std::function<void()> action) { Start(After(ember::NextFrame(), std::move(action))); }
    void AtEndOfFrame(std::function<void()> action) { Start(After(EndOfFrame(), std::move(action))); }
    void WaitTime(std::function<void()> action, double seconds) {
        Start(After(Seconds(seconds), std::move(action)));
    }

    Subscriptions disposer;

protected:
    void OnDestroy() override { disposer.Clear(); }
};

// A controller that serves many views at once (all monsters share one) keeps nothing of any single one.
class Controller {
public:
    virtual ~Controller() = default;

    virtual void PreBind(View&) {}
    virtual void Bind(View&) {}
    virtual void AfterBind(View&) {}
    virtual void Unbind() { disposer.Clear(); }

    Subscriptions disposer;
};

// A component that can be bound. Bind wires the widgets, and Unbind undoes all of it.
class View : public GameComponent {
public:
    bool IsBound() const { return bound_; }
    // PreBind and AfterBind run on every call, Bind once for each binding.
    void SetupBindings();
    virtual void Unbind();

protected:
    virtual void PreBind() {}
    virtual void Bind() {}
    virtual void AfterBind() {}

    void OnRestore() override { Unbind(); }
    void OnDestroy() override;

private:
    bool bound_ = false;
};

// A view that is bound to a controller. An override of a binding step replaces the controller's step of that
// name, unless it calls this class's form.
template <class TController, class Base = View>
class ViewOf : public Base {
public:
    TController& controller() const {
        if (!controller_) throw std::logic_error(this->object().name + " has no controller");
        return *controller_;
    }

    // Unbinds, then binds afresh, also to the same controller.
    void SetController(TController* controller) {
        if (!controller || this->IsBound()) Unbind();
        controller_ = controller;
        if (controller_) this->SetupBindings();
    }

    void Unbind() override {
        if (controller_) controller_->Unbind();
        Base::Unbind();
    }

protected:
    void PreBind() override {
        if (controller_) controller_->PreBind(*this);
    }
    void Bind() override {
        if (controller_) controller_->Bind(*this);
    }
    void AfterBind() override {
        if (controller_) controller_->AfterBind(*this);
    }

private:
    TController* controller_ = nullptr;
};

}  // namespace ember
