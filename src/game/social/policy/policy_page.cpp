/*
 * Asks for consent on a device that has not given it yet. PreBind turns the three toggles on, Bind
 * lets the two required ones decide whether the agree button works, and agreeing sets the flag
 * that makes AskForConsent skip the page.
 */
#include "game/server/current_user.h"
#include "game/social/entry.h"
#include "game/ui/controls.h"
#include "game/ui/reading/reading_page.h"

namespace ember {

// Asks for consent to the terms and the privacy policy, and to night-time notifications. Only agreeing
// closes it.
class PolicyPage final : public Page {
    void PreBind() override {
        tgl_terms->SetOn(true, false);
        tgl_policy->SetOn(true, false);
        tgl_push->SetOn(true, false);
        btn_agree->set_interactable(true);
        // The handler in Bind writes this only when the toggle changes, so the starting value is
        // set here to match. A player who leaves the toggle alone keeps it on.
        CurrentUser::main().device.enable_night_push = true;
    }

    void Bind() override {
        // Reads both toggles, since either may have changed: terms on with policy off keeps the
        // button disabled.
        const auto require_both = [this](bool) {
            btn_agree->set_interactable(tgl_terms->is_on() && tgl_policy->is_on());
        };
        disposer += OnValueChanged(tgl_terms, require_both);
        disposer += OnValueChanged(tgl_policy, require_both);
        disposer +=
            OnValueChanged(tgl_push, [](bool on) { CurrentUser::main().device.enable_night_push = on; });
        disposer += OnClick(btn_terms_detail, [] { OpenDocument(Document::terms); });
        disposer += OnClick(btn_policy_detail, [] { OpenDocument(Document::privacy); });
        disposer += OnClick(btn_agree, [this] { OnClickAgree(); });
    }

    void OnClickAgree() {
        CurrentUser::main().device.agree_policy = true;
        CurrentUser::main().Save();
        Close();
    }

    Field<Toggle> tgl_terms{this, "tgl_terms"};
    Field<Toggle> tgl_policy{this, "tgl_policy"};
    Field<Toggle> tgl_push{this, "tgl_push"};
    Field<Button> btn_terms_detail{this, "btn_terms_detail"};
    Field<Button> btn_policy_detail{this, "btn_policy_detail"};
    Field<Button> btn_agree{this, "btn_agree"};
};

namespace {

const ComponentClass<PolicyPage> kClass;

}  // namespace

Routine AskForConsent() {
    if (!CurrentUser::main().device.agree_policy)
        co_await UntilClosed(OpenPage<PolicyPage>(SafeAreaType::middle_safe_area));
}

}  // namespace ember
