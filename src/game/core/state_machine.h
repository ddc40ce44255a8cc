#pragma once

#include <deque>
#include <map>
#include <memory>

#include "base/scope_guard.h"
#include "base/signal.h"
#include "engine/scene/component.h"

namespace ember {

// One state of a StateMachine, with an entry and an exit routine.
class State {
public:
    virtual ~State() = default;

    // Each does nothing when the state is already running, or stopped.
    Routine Enter();
    Routine Exit();
    bool running() const { return running_; }

    // Whether the next transition waits for this state's entry routine to end. Those that may wait for the
    // player say no, and go on in the background after they are left.
    virtual bool HoldsTransitions() const { return true; }

protected:
    virtual Routine OnEnter() { co_return; }
    // Ends the subscriptions and waits a frame.
    virtual Routine OnExit();

    Subscriptions disposer;

private:
    bool running_ = false;
};

// Keyed states. Transitions run on the owner, one after another in the order asked for.
template <class Key>
class StateMachine {
public:
    explicit StateMachine(Component& owner) : owner_(owner) {}

    void Register(Key key, std::unique_ptr<State> state) { states_[key] = std::move(state); }

    // Leaves the current state and enters the one under `key`, which may be the same. Returns at once; a key
    // that is not registered, or is already the last one waiting, is ignored.
    void Run(Key key) {
        if (!states_.contains(key) || (!waiting_.empty() && waiting_.back() == key)) return;
        waiting_.push_back(key);
        if (!std::exchange(busy_, true)) owner_.Start(RunTransitions());
    }

    // The state registered under `key`, or null.
    State* Find(Key key) const {
        const auto found = states_.find(key);
        return found == states_.end() ? nullptr : found->second.get();
    }

    // The default key while there is no current state.
    Key CurrentKey() const { return current_key_; }
    // A state is being left or entered, or waits to be.
    bool IsChanging() const { return busy_; }

private:
    // Exits and entries are routines of their own, so that one that throws does not end the machine.
    // Should the owner stop it midway, the next Run goes on with the keys still waiting.
    Routine RunTransitions() {
        const ScopeGuard idle([this] { busy_ = false; });
        while (!waiting_.empty()) {
            if (current_state_) co_await owner_.Start(current_state_->Exit());
            current_key_ = waiting_.front();
            waiting_.pop_front();
            current_state_ = states_.at(current_key_).get();
            const RoutineHandle entry = owner_.Start(current_state_->Enter());
            if (current_state_->HoldsTransitions()) co_await entry;
        }
    }

    Component& owner_;
    std::map<Key, std::unique_ptr<State>> states_;
    std::deque<Key> waiting_;
    Key current_key_{};
    State* current_state_ = nullptr;
    bool busy_ = false;
};

}  // namespace ember
