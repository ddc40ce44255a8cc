#pragma once

#include "game/ui/controls.h"

namespace ember {

// The tab bar under the fight. One tab is always open, and it is the same again in the next fight.
class MainMenu final : public Page {
    enum class MainTab { upgrade, equipment };

    void Bind() override;
    void OpenTab(MainTab tab);

    Field<ToggleGroup> toggle_group{this, "toggle_group"};
    MainTab category_ = MainTab::upgrade;
    Ref<Page> selected_;
};

}  // namespace ember
