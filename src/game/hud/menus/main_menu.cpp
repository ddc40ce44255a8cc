/*
 * Drives the tab bar through its toggles: one that turns on calls OpenTab, which closes the
 * previous tab's page and opens the new one through kTabs. SwitchOn takes the same path by setting
 * the toggle, so it never opens a page itself. Bind brings back the tab kept in category_.
 */
#include "game/hud/menus/main_menu.h"

#include <algorithm>

#include "game/equipment/entry.h"
#include "game/growth/entry.h"
#include "game/server/current_user.h"
#include "game/social/entry.h"

namespace ember {
namespace {

const ComponentClass<MainMenu> kClass;

constexpr double kRedDotSeconds = 1.5;

struct Tab {
    MainTab tab;
    const char* name;
    Ref<Page> (*open)();
};

constexpr Tab kTabs[] = {
    {MainTab::upgrade, "tab_upgrade", OpenUpgradePage},
    {MainTab::workout, "tab_workout", OpenWorkoutPage},
    {MainTab::inventory, "tab_inventory", OpenInventoryPage},
    {MainTab::equipment, "tab_equipment", OpenEquipmentPage},
    {MainTab::costume, "tab_costume", OpenCostumePage},
    {MainTab::zodo, "tab_zodo", OpenHangarPage},
    {MainTab::tierup, "tab_tierup", OpenTierPage},
};

// Every MainTab value needs a row in kTabs: without one, find returns the end of the array, which
// must not be dereferenced.
const Tab& TabOf(MainTab tab) {
    return *std::ranges::find(kTabs, tab, &Tab::tab);
}

}  // namespace

void MainMenu::Bind() {
    for (const Tab& tab : kTabs) {
        disposer += TabToggle(tab.tab)->changed.Subscribe([this, tab = tab.tab](bool on) {
            if (on) OpenTab(tab);
        });
    }
    RefreshEquipDot();
    disposer += CurrentUser::main().refreshed.Subscribe([this] { RefreshEquipDot(); });
    // All toggles go off first, so that turning on the one for category_ is a change and opens its
    // page. The subscriptions above must be in place by then.
    toggle_group->SetAllOff();
    TabToggle(category_)->SetOn(true);
    dot_inventory->SetActive(HoldsBoxes());
}

void MainMenu::Open() {
    Page::Open();
    // Stops the check of an earlier Open, so that only one runs.
    red_dot_.Stop();
    red_dot_ = Start(Every(kRedDotSeconds, [this] { dot_inventory->SetActive(HoldsBoxes()); }));
}

void MainMenu::Unbind() {
    Page::Unbind();
    red_dot_.Stop();
}

void MainMenu::RefreshEquipDot() {
    dot_weapon->SetActive(AnythingToDoInEquipment());
}

Toggle* MainMenu::TabToggle(MainTab tab) const {
    const Ref<Object> toggle = toggle_group->object().Find(TabOf(tab).name);
    return toggle ? toggle->Get<Toggle>() : nullptr;
}

void MainMenu::SwitchOn(MainTab tab) {
    TabToggle(tab)->SetOn(true);
}

void MainMenu::OpenTab(MainTab tab) {
    if (selected_) selected_->Close();
    category_ = tab;
    selected_ = TabOf(tab).open();
    CloseEquipmentDetail();
    ResetChatBar();
    if (tab != MainTab::upgrade) Project::on_complete_tutorial.Raise();
}

}  // namespace ember
