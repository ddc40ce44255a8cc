// The state machine of the rules, the hero and the enemies. A state is a routine that gives the next state,
// which begins a frame later; giving NA ends the machine.
#pragma once

#include <functional>

#include "base/scope_guard.h"
#include "engine/scene/component.h"
#include "game/core/session.h"

namespace ember {

template <class State>
using StateRoutine = std::function<Task<State>(State)>;

namespace detail {

template <class State>
Routine StepStates(State state, StateRoutine<State> run) {
    while ((state = co_await run(state)) != State::NA) co_await NextFrame();
}

}  // namespace detail

// Runs the states on `owner`. When the session stops playing, or `interrupted` holds, the running state is
// dropped wherever it waits.
template <class State>
Routine RunStates(Component* owner, State first, StateRoutine<State> run,
                  std::function<bool()> interrupted = {}) {
    const auto must_stop = [&] { return !Session::current().is_playing || (interrupted && interrupted()); };
    if (must_stop()) co_return;
    const RoutineHandle states = owner->Start(detail::StepStates(first, std::move(run)));
    const ScopeGuard stop([states] { states.Stop(); });
    co_await Until([&] { return !states.running() || must_stop(); });
}

}  // namespace ember
