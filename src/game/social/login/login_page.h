#pragma once

#include "game/server/login_type.h"
#include "game/ui/controls.h"

namespace ember {

class LoginPage;

class ILoginController : public Controller {
public:
    virtual void Setup(LoginPage& page) = 0;
    virtual void OnClickLogin(LoginPage& page, LoginType type) = 0;
};

// The choice of how to sign in, or of which identity to link a guest to.
class LoginPage final : public PageOf<ILoginController> {
public:
    // Shows the identity providers of this kind of device.
    void OfferProviders();
    void OfferOnly(LoginType type);
    // Puts a spinner in the buttons' place.
    void ShowBusy(bool busy);

    Field<Button> btn_guest{this, "btn_guest"};
    Field<Text> txt_note{this, "txt_note"};

private:
    void PreBind() override;
    void Bind() override;

    Field<Object> go_login{this, "go_login"};
    Field<Object> go_busy{this, "go_busy"};
    Field<Button> btn_google{this, "btn_google"};
    Field<Button> btn_apple{this, "btn_apple"};
};

}  // namespace ember
