#pragma once

#include "game/growth/entry.h"
#include "game/ui/page.h"
#include "game/ui/widgets/expander.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {

// The main tab for the hero's growth. Each of its tabs is a view that looks after itself while it is shown;
// the tabs with long lists may make the page taller.
class UpgradePage final : public Page {
public:
    void Choose(UpgradeTab tab);
    bool Showing(UpgradeTab tab) const;

    Field<Expander> expander{this, ""};

private:
    void Bind() override;
    void AfterBind() override { tabs->Reopen(); }
    void Unbind() override;
    void OnChosen(int index);

    Field<TabStrip> tabs{this, "tabs"};
};

}  // namespace ember
