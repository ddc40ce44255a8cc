#include "game/growth/upgrade_page.h"

#include "game/ui/controls.h"
#include "game/ui/widgets/lock_button.h"

namespace ember {
namespace {

const ComponentClass<UpgradePage> kClass;

// The tabs are found by name, "tab_levelup" and so on.
std::string TabName(UpgradeTab tab) {
    switch (tab) {
        case UpgradeTab::information:
            return "tab_information";
        case UpgradeTab::levelup:
            return "tab_levelup";
        case UpgradeTab::art:
            return "tab_art";
        case UpgradeTab::core:
            return "tab_core";
        case UpgradeTab::skill:
            return "tab_skill";
    }
    return "";
}

}  // namespace

void UpgradePage::Choose(UpgradeTab tab) {
    const std::optional<int> index = tabs->IndexOf(TabName(tab));
    if (!index) return;
    // A locked tab lies under its lock, "lock_core" over "tab_core", which says where it opens.
    const Object* lock = object().Find("lock_" + TabName(tab).substr(4));
    const LockButton* gate = lock ? lock->Get<LockButton>() : nullptr;
    if (gate && !gate->IsOpen()) return;
    tabs->Choose(*index);
}

bool UpgradePage::Showing(UpgradeTab tab) const {
    return tabs->IndexOf(TabName(tab)) == tabs->current();
}

void UpgradePage::Bind() {
    expander->Collapse();
    disposer += tabs->chosen.Subscribe([this](int index) { OnChosen(index); });
}

void UpgradePage::Unbind() {
    Page::Unbind();
    expander->Collapse();
}

void UpgradePage::OnChosen(int index) {
    // The two lists share the taller page: what was made taller on one stays so on the other.
    const std::string name = tabs->NameOf(index);
    expander->Offer(name == TabName(UpgradeTab::art) || name == TabName(UpgradeTab::skill));
    Project::on_complete_tutorial.Raise();
}

}  // namespace ember
