/*
 * The running flag flips before the routine is awaited, so a repeated Enter or Exit does nothing.
 */
#include "game/core/state_machine.h"

namespace ember {

Routine State::Enter() {
    if (!std::exchange(running_, true)) co_await OnEnter();
}

Routine State::Exit() {
    if (std::exchange(running_, false)) co_await OnExit();
}

Routine State::OnExit() {
    disposer.Clear();
    co_await NextFrame();
}

}  // namespace ember
