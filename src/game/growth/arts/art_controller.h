#pragma once

#include "game/core/localization_assistant.h"
#include "game/growth/arts/art_cell.h"
#include "game/growth/arts/art_draw_buttons.h"
#include "game/ui/widgets/label.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {

class CanvasGroup;

// The growth page's tab of arts: the owned arts of one kind, the bonuses that they give, and the draws. A
// draw blocks the tab from the tap until its reward page has closed.
class ArtController final : public GameComponent, public ILocalized {
public:
    ArtCategory category() const { return category_; }
    void set_category(ArtCategory category) { category_ = category; }

    void Refresh();
    void RefreshButton();
    void OnClickPurchase(int gacha_count);
    void ReSizeScroll();
    void RequiredLocalizationKeys() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChangedArt(ArtCategory category);
    void ShowArts(bool jump);
    Routine GetProbabilityArt(ArtCategory category, int gacha_count);

    Field<CanvasGroup> group{this, ""};
    Field<TabStrip> menu{this, "menu"};
    Field<ListView> scroll{this, "scroll"};
    Field<Button> btn_detail{this, "btn_detail"};
    Field<ArtDrawButtons> purchase{this, "purchase"};
    Field<Object> locked{this, "locked"};
    Field<Label> txt_empty{this, "txt_empty"};

    // Kept between openings: the tab reopens on the kind shown last.
    ArtCategory category_ = ArtCategory::art;
    // The draws under way, each from its tap until its reward page has closed.
    int drawing_ = 0;
};

}  // namespace ember
