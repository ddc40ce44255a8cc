/*
 * Decides whether a content is open. The look that finds it open ends the listening, tells the
 * owner, raises the id for chained gates and may queue the tutorial.
 */
#include "game/ui/unlock_gate.h"

#include "game/core/project.h"
#include "game/ui/ui_assistant.h"

namespace ember {

void UnlockGate::Watch(Options options) {
    options_ = std::move(options);
    open_ = false;
    // Subscribed before the first look, because a look that finds the content open drops this
    // subscription.
    listening_ = Project::main().on_content_unlock.Subscribe([this](int announced) { UnLock(announced); });
    UnLock();
}

void UnlockGate::UnLock(int announced) {
    if (open_) return;
    const int id = static_cast<int>(options_.content);
    open_ = Project::ContentUnLock(id, options_.chained ? announced : 0) ||
            (options_.also_open && options_.also_open());
    if (open_) listening_.Reset();
    options_.show(open_);
    if (!open_) {
        seen_locked_ = true;
        return;
    }
    if (options_.announces) Project::main().on_content_unlock.Raise(id);
    auto& queue = UIAssistant::main().unlock_contents;
    // A content found open at the first look was never seen locked, so it queues nothing.
    if (std::exchange(seen_locked_, false) && options_.queues_tutorial &&
        std::ranges::count(queue, id) == 0) {
        queue.push_back(id);
    }
}

}  // namespace ember
