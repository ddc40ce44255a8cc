/*
 * Puts the HUD and then the tab bar on screen, and answers other features by finding those two
 * pages through UIAssistant, with no effect or no value when the page is not open.
 */
#include "game/hud/entry.h"

#include "game/hud/hud.h"
#include "game/hud/menus/main_menu.h"

namespace ember {
namespace {

Wait UntilOpened(Ref<Page> page) {
    // A null page counts as opened, so a page that could not be made does not hold up the one
    // after it.
    return Until([page] { return !page || page->state() != Page::State::OpenStarted; });
}

}  // namespace

Routine OpenMainScreen() {
    co_await UntilOpened(OpenPage<Hud>(SafeAreaType::hud_safe_area));
    co_await UntilOpened(OpenPage<MainMenu>(SafeAreaType::middle_safe_area));
}

std::optional<double> ChatAnchorHeight() {
    const Hud* hud = UIAssistant::main().FindOpen<Hud>();
    const Object* anchor = hud ? hud->object().Find("chatting") : nullptr;
    if (!anchor) return std::nullopt;
    UpdateLayouts();
    return anchor->WorldPosition().y;
}

void SwitchMainTab(MainTab tab) {
    if (MainMenu* menu = UIAssistant::main().FindOpen<MainMenu>()) menu->SwitchOn(tab);
}

}  // namespace ember
