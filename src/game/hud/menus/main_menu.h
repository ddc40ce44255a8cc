#pragma once

#include "game/hud/entry.h"
#include "game/ui/controls.h"

namespace ember {

// The tab bar under the fight. One tab is always open, and it is the same again in the next fight.
class MainMenu final : public Page {
public:
    // Leaves an open tab as it is.
    void SwitchOn(MainTab tab);

private:
    void Bind() override;
    void OpenTab(MainTab tab);
    Toggle* TabToggle(MainTab tab) const;
    // A merge or a mastery grade-up waits on the equipment tab.
    void RefreshEquipDot();

    Field<ToggleGroup> toggle_group{this, "toggle_group"};
    Field<Object> dot_weapon{this, "dot_weapon"};
    MainTab category_ = MainTab::upgrade;
    Ref<Page> selected_;
};

}  // namespace ember
