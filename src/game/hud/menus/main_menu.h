#pragma once

#include "game/hud/entry.h"
#include "game/ui/controls.h"

namespace ember {

// The tab bar under the fight. One tab is always open, and it is the same again in the next fight. While the
// bar is up, the inventory tab's red dot tells of boxes that wait to be opened.
class MainMenu final : public Page {
public:
    // Leaves an open tab as it is.
    void SwitchOn(MainTab tab);
    void Open() override;

private:
    void Bind() override;
    void Unbind() override;
    void OpenTab(MainTab tab);
    Toggle* TabToggle(MainTab tab) const;
    // A merge or a mastery grade-up waits on the equipment tab.
    void RefreshEquipDot();

    Field<ToggleGroup> toggle_group{this, "toggle_group"};
    Field<Object> dot_inventory{this, "dot_inventory"};
    Field<Object> dot_weapon{this, "dot_weapon"};
    MainTab category_ = MainTab::upgrade;
    Ref<Page> selected_;
    RoutineHandle red_dot_;
};

}  // namespace ember
