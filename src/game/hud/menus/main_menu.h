#pragma once

#include "game/hud/entry.h"
#include "game/ui/controls.h"

namespace ember {

class LockButton;

// The tab bar under the fight. One tab is always open, and it is the same again in the next fight.
class MainMenu final : public Page {
public:
    void Select(MainTab tab);

private:
    void Bind() override;
    void OpenTab(MainTab tab);

    Field<ToggleGroup> toggle_group{this, "toggle_group"};
    Field<LockButton> lock_equipment{this, "lock_equipment"};
    MainTab category_ = MainTab::upgrade;
    Ref<Page> selected_;
};

}  // namespace ember
