#include "game/growth/entry.h"

#include "game/growth/upgrade_page.h"
#include "game/hud/entry.h"
#include "game/ui/ui_assistant.h"

namespace ember {

Ref<Page> OpenUpgradePage() {
    return OpenPage<UpgradePage>(SafeAreaType::back_safe_area).get();
}

void GoToLevelup() {
    SelectMainTab(MainTab::upgrade);
    if (auto* page = UIAssistant::main().FindOpen<UpgradePage>())
        page->Choose(UpgradePage::Category::levelup);
}

}  // namespace ember
