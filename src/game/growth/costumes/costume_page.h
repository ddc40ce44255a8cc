#pragma once

#include "engine/canvas/widgets.h"
#include "game/core/localization_assistant.h"
#include "game/growth/costumes/costume_scroll_view.h"
#include "game/ui/page.h"
#include "game/ui/widgets/expander.h"

namespace ember {

// The main tab of the hero's costumes: the free ones and those from the shop that are owned, in a grid that
// can be made taller. It lives as long as the game.
class CostumePage final : public Page, public ILocalized {
public:
    void Open() override;
    void RequiredLocalizationKeys() override;

    Field<Expander> expander{this, ""};
    Field<CostumeScrollView> scroll{this, "grid"};

private:
    void Bind() override;
    void Unbind() override;
    void OpenComplete() override;
    // Counts the owned costumes again.
    void Refresh();
    // After a change of the player: a level, a purchase, wearing, or a costume from the shop or a beginner
    // step, which joins the grid once owned.
    void OnPlayerRefreshed();

    Field<Button> btn_detail{this, "btn_detail"};
    Field<Text> txt_all_count{this, "txt_all_count"};
};

}  // namespace ember
