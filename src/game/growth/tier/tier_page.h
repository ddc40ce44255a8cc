#pragma once

#include "game/ui/page.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {

// The main tab of the hero's tier: the grade with its abilities, and the contests. It reopens on the tab that
// it showed last, and stays covered until its content opens.
class TierPage final : public Page {
public:
    void ShowContests() { tabs->Choose(kContestTab); }
    // The grade list, from the tier's own tab.
    void ShowGrades();

private:
    static constexpr int kTierTab = 0;
    static constexpr int kContestTab = 1;

    void AfterBind() override { tabs->Reopen(); }

    Field<TabStrip> tabs{this, "tabs"};
};

}  // namespace ember
