#pragma once

#include "engine/canvas/list_view.h"
#include "game/core/localization_assistant.h"
#include "game/core/view.h"

namespace ember {

// The tier page's second tab: every contest, with the abilities it holds, redrawn as the player changes.
class ContestController final : public GameComponent, public ILocalized {
public:
    void RequiredLocalizationKeys() override { Refresh(); }
    void Refresh();
    // A contest's join button. With too few medals the player is told so, also for a locked contest.
    void OnJoinClicked(int id);

private:
    void OnEnable() override;
    void OnDisable() override { disposer.Clear(); }

    Field<ListView> scroll{this, "scroll"};
};

}  // namespace ember
