// What the entry pages of the modes share: starting a run, and running one automatically.
#pragma once

#include <functional>

#include "game/core/project.h"
#include "game/modes/common/mode_run.h"
#include "game/ui/controls.h"

namespace ember {

// Pays the run's ticket and enters the mode's state with the run, unless the run cannot begin (see
// CanStartRun) or the scene is already changing, as it is after a first tap on Start. Should the mode's level
// then fail to start, the state gives the ticket back.
bool EnterMode(Project::SceneState mode, const ModeRun& run);

// An automatic run: `settle` pays and credits at once and says whether it did; then the result page opens.
// The entry page takes no touches until the result page has closed, and is then set up again by `refresh`.
Routine RunAutomatically(Ref<Page> page, std::function<bool()> settle, std::function<Ref<Page>()> open_result,
                         std::function<void()> refresh);

// "Auto x10" and "Start", as the entry pages caption their buttons.
std::string AutoTitle(int count);
std::string StartTitle();

}  // namespace ember
