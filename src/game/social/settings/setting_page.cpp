/*
 * Connects the settings page's tab strip to four tab controllers. Choosing a tab refreshes its
 * view from the stored state, so it is current when it appears. Bind sets up the tabs' own
 * bindings along with the page's, and Unbind takes them down again.
 */
#include "game/social/settings/setting_page.h"

#include "engine/canvas/pointer.h"
#include "engine/scene/template_registry.h"

namespace ember {
namespace {

const ComponentClass<SettingPage> kClass;
const ComponentClass<ToggleMenu> kToggleMenu;
const ComponentClass<GameSettingController> kGame;
const ComponentClass<NotificationSettingController> kNotification;
const ComponentClass<LanguageSettingController> kLanguage;
const ComponentClass<InformationSettingController> kInformation;

}  // namespace

void ToggleMenu::SetText(bool isOn) {
    txt_switch->set_text(Phrase(isOn ? "UI/setting/on" : "UI/setting/off"));
}

void SettingPage::Bind() {
    disposer += menu->chosen.Subscribe([this](int index) {
        // The strip reports a position, so reordering Category or the tabs alone would refresh the
        // wrong view.
        switch (static_cast<Category>(index)) {
            case Category::game:
                game->Shown();
                break;
            case Category::notification:
                notification->Shown();
                break;
            case Category::language:
                language->Shown();
                break;
            case Category::information:
                information->Refresh();
                break;
        }
    });
    game->SetupBindings();
    notification->SetupBindings();
    language->SetupBindings();
    information->SetupBindings();
}

// Needs Bind's subscription to the strip in place, so that choosing the opening tab also refreshes
// its view.
void SettingPage::AfterBind() {
    // The page opens on the tab that was shown last, the game tab the first time.
    menu->Reopen();
}

void SettingPage::Unbind() {
    game->Unbind();
    notification->Unbind();
    language->Unbind();
    information->Unbind();
    Page::Unbind();
}

}  // namespace ember
