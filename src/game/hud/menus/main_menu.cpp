#include "game/hud/menus/main_menu.h"

#include "game/equipment/entry.h"
#include "game/growth/entry.h"

namespace ember {
namespace {

const ComponentClass<MainMenu> kClass;

}  // namespace

void MainMenu::Bind() {
    disposer += toggle_group->selection_changed.Subscribe(
        [this](int index) { OpenTab(static_cast<MainTab>(index)); });
    toggle_group->Select(static_cast<int>(category_));
}

void MainMenu::SwitchOn(MainTab tab) {
    toggle_group->toggles().at(static_cast<int>(tab))->SetOn(true);
}

void MainMenu::OpenTab(MainTab tab) {
    if (selected_) selected_->Close();
    category_ = tab;
    selected_ = tab == MainTab::upgrade ? OpenUpgradePage() : OpenEquipmentPage();
    CloseEquipmentDetail();
    if (tab != MainTab::upgrade) Project::onCompleteTutorial.Raise();
}

}  // namespace ember
