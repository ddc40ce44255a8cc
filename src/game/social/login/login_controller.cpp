#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/social/entry.h"
#include "game/social/login/login_page.h"

namespace ember {
namespace {

// The first sign-in of a device, and the automatic one of every later start.
class LoginController final : public ILoginController {
public:
    void Setup(LoginPage& page) override {
        page.cancelable = false;
        page.btn_bg_close->SetVisible(false);
        page.txt_note->set_text(Phrase("login/guest_note"));
        // Should the automatic sign-in fail, any other button would put a new hero in the stored one's place.
        if (const LoginType stored = CurrentUser::main().login_type; stored != LoginType::None) {
            page.OfferOnly(stored);
        } else {
            page.OfferProviders();
            page.btn_guest->SetVisible(true);
        }
    }

    void OnClickLogin(LoginPage& page, LoginType type) override {
        BackEndAssistant& gateway = BackEndAssistant::main();
        if (!gateway.signing_in()) gateway.Start(RoutineLogin(&page, type));
    }

private:
    static Routine RoutineLogin(Ref<LoginPage> page, LoginType type) {
        page->ShowBusy(true);
        if (co_await BackEndAssistant::main().Login(type)) co_return page->Close();
        page->txt_note->set_text(Phrase("login/failed_note"));
        page->ShowBusy(false);
    }
};

}  // namespace

Routine SignIn() {
    const auto page = OpenWith<LoginPage, LoginController>(SafeAreaType::back_safe_area);
    if (const LoginType stored = CurrentUser::main().login_type; stored != LoginType::None) {
        Resolve<LoginController>().OnClickLogin(*page, stored);
    }
    co_await UntilClosed(page);
}

}  // namespace ember
