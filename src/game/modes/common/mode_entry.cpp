#include "game/modes/common/mode_entry.h"

#include "base/scope_guard.h"
#include "engine/canvas/pointer.h"
#include "game/core/localization_assistant.h"
#include "game/modes/common/mode_rule.h"

namespace ember {

bool EnterMode(Project::SceneState mode, const ModeRun& run) {
    // From the first tap on Start until the mode's level has begun the scene is changing, and the entry page
    // is still there to be tapped: one press pays once and starts one run.
    if (Project::main().state_machine.IsChanging() || !CanStartRun(run.ticket)) return false;
    if (run.ticket.amount > 0 && !Spend({run.ticket}, {}, {})) return false;
    Project::RunMode(
        mode,
        [run](IRule& rule) {
            if (auto* mode_rule = dynamic_cast<ModeRule*>(&rule)) mode_rule->Prepare(run);
        },
        run.ticket);
    Project::on_complete_tutorial.Raise();
    return true;
}

Routine RunAutomatically(Ref<Page> page, std::function<bool()> settle, std::function<Ref<Page>()> open_result,
                         std::function<void()> refresh) {
    // Nor after a tap on Start, while the scene changes for its run.
    if (!page || !page->canvas_group || Project::main().state_machine.IsChanging()) co_return;
    page->canvas_group->interactable = false;
    const ScopeGuard unlock([page] {
        if (page && page->canvas_group) page->canvas_group->interactable = true;
    });
    if (!settle()) co_return;
    Project::on_complete_tutorial.Raise();
    refresh();
    co_await UntilClosed(open_result());
    if (page) refresh();
}

std::string AutoTitle(int count) {
    return Phrase("ui/sp_stage/popup/auto_btn", count);
}

std::string StartTitle() {
    return Phrase("ui/sp_stage/popup/start_btn");
}

}  // namespace ember
