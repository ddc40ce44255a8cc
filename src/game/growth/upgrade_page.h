#pragma once

#include "game/growth/entry.h"
#include "game/ui/page.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {

// The main tab for the hero's growth. Each of its tabs is a view that looks after itself while it is shown.
class UpgradePage final : public Page {
public:
    void Choose(UpgradeTab tab) { tabs->Choose(static_cast<int>(tab)); }

private:
    void Bind() override;
    void AfterBind() override { tabs->Reopen(); }

    Field<TabStrip> tabs{this, "tabs"};
};

}  // namespace ember
