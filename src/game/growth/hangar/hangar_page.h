#pragma once

#include "game/ui/page.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {

// The main tab of the mech: its parts, its stats with the limit-break, and its costumes. It reopens on the
// tab that it showed last, and stays covered until its content opens.
class HangarPage final : public Page {
private:
    void AfterBind() override { tabs->Reopen(); }

    Field<TabStrip> tabs{this, "tabs"};
};

}  // namespace ember
