#pragma once

#include "engine/canvas/list_view.h"
#include "game/core/localization_assistant.h"
#include "game/core/view.h"

namespace ember {

// The hangar's reinforce tab: the mech's seven stats, rebuilt each time the tab is shown, under the
// limit-break panel.
class ZodoSkillController final : public GameComponent, public ILocalized {
public:
    void RequiredLocalizationKeys() override { scroll->Refresh(); }

private:
    void OnEnable() override;

    Field<ListView> scroll{this, "scroll"};
};

}  // namespace ember
