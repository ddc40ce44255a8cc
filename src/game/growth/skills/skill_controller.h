#pragma once

#include "engine/canvas/list_view.h"
#include "game/core/localization_assistant.h"
#include "game/core/view.h"

namespace ember {

// The growth page's tab of the hero's active skills, in a list that follows the page's height.
class SkillController final : public GameComponent, public ILocalized {
public:
    void RequiredLocalizationKeys() override { scroll->Refresh(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Field<ListView> scroll{this, "scroll"};
};

}  // namespace ember
