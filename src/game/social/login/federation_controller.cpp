/*
 * Runs the login page as a choice of identity provider for a guest who is already signed in.
 * OpenAccountLink stores the callback in the controller before the page opens; a tap closes the
 * page and starts the link, and the callback runs only if that succeeds.
 */
#include "game/server/back_end_assistant.h"
#include "game/social/entry.h"
#include "game/social/login/login_page.h"

namespace ember {
namespace {

// Links the signed-in guest to an identity provider.
class FederationController final : public ILoginController {
public:
    void Setup(LoginPage& page) override {
        page.cancelable = true;
        page.btn_bg_close->SetVisible(true);
        page.txt_note->set_text(Phrase("login/link_note"));
        page.OfferProviders();
        page.btn_guest->SetVisible(false);
    }

    void OnClickLogin(LoginPage& page, LoginType type) override {
        page.Close();
        // Runs on the gateway, since the page is closing, and with its own copy of the callback,
        // which a later OpenAccountLink cannot replace.
        BackEndAssistant::main().Start(RoutineCustomToFederation(type, on_linked));
    }

    std::function<void()> on_linked;

private:
    static Routine RoutineCustomToFederation(LoginType type, std::function<void()> on_linked) {
        if (co_await BackEndAssistant::main().CustomToFederation(type)) on_linked();
    }
};

}  // namespace

void OpenAccountLink(std::function<void()> on_linked) {
    Resolve<FederationController>().on_linked = std::move(on_linked);
    OpenWith<LoginPage, FederationController>(SafeAreaType::front_safe_area);
}

}  // namespace ember
