/*
 * Shows the sign-in buttons and passes each tap, with its login type, to the page's controller.
 * The controller decides what is offered: PreBind first puts the buttons in the spinner's place,
 * then lets Setup choose among them.
 */
#include "game/social/login/login_page.h"

#include "platform/platform.h"

namespace ember {
namespace {

const ComponentClass<LoginPage> kClass;

}  // namespace

void LoginPage::PreBind() {
    ShowBusy(false);
    controller().Setup(*this);
}

void LoginPage::Bind() {
    disposer += OnClick(btn_google, [this] { controller().OnClickLogin(*this, LoginType::Google); });
    disposer += OnClick(btn_apple, [this] { controller().OnClickLogin(*this, LoginType::Apple); });
    disposer += OnClick(btn_guest, [this] { controller().OnClickLogin(*this, LoginType::Guest); });
}

void LoginPage::OfferProviders() {
    btn_google->SetVisible(true);
    // Hidden on Android alone. The guest button is left to the controller.
    btn_apple->SetVisible(platform::Current().device.kind != platform::PlatformKind::android);
}

void LoginPage::OfferOnly(LoginType type) {
    btn_google->SetVisible(type == LoginType::Google);
    btn_apple->SetVisible(type == LoginType::Apple);
    btn_guest->SetVisible(type == LoginType::Guest);
}

void LoginPage::ShowBusy(bool busy) {
    go_login->SetActive(!busy);
    go_busy->SetActive(busy);
}

}  // namespace ember
