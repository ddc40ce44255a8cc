#pragma once

#include "engine/canvas/widgets.h"
#include "game/core/localization_assistant.h"
#include "game/data/ids/workout_id.h"
#include "game/ui/page.h"
#include "game/ui/widgets/expander.h"

namespace ember {

// The main tab of the hero's idle income: all thirty workouts, owned or not, in one list that can be made
// taller. It lives as long as the game.
class WorkoutPage final : public Page, public ILocalized {
public:
    void Open() override;
    void RequiredLocalizationKeys() override { scroll->Refresh(); }

    // Each is true when it bought something.
    bool OnPurchaseClicked(WorkoutID id);
    bool OnUpgradeClicked(WorkoutID id, int levels);

    Field<Expander> expander{this, ""};

private:
    void Bind() override;
    void Unbind() override;
    void SetupScroll();
    // Every workout folds, shown or not.
    void FoldAll();

    Field<ListView> scroll{this, "scroll"};
};

}  // namespace ember
