// The dialogs of the stand-ins for a phone's identity providers, advertisements, store and review flow.
#pragma once

#include <optional>

#include "game/ui/controls.h"
#include "platform/prompts.h"

namespace ember {

// Like a platform's own dialog, it outlasts a change of level. `result` is a refusal until the player acts.
template <class Result>
class SandboxPage : public Page, public INotRestore {
public:
    Result result{};

protected:
    void Answer(Result answer) {
        result = std::move(answer);
        Close();
    }
};

class SandboxIdentityPage final : public SandboxPage<std::optional<platform::IdentityForm>> {
public:
    void Setup(const platform::IdentityQuestion& question);

private:
    void Bind() override;
    void OpenComplete() override;

    Field<Image> img_provider{this, "img_provider"};
    Field<Text> txt_provider{this, "txt_provider"};
    Field<TextField> if_address{this, "if_address"};
    Field<TextField> if_passphrase{this, "if_passphrase"};
    Field<Text> txt_problem{this, "txt_problem"};
    Field<Button> btn_confirm{this, "btn_confirm"};
};

// A countdown that earns the reward when it runs out, and may be abandoned before.
class SandboxAdPage final : public SandboxPage<bool> {
public:
    void Setup(int seconds);

private:
    void OnUpdate() override;

    Field<Text> txt_seconds{this, "txt_seconds"};
    Field<Slider> gauge_time{this, "gauge_time"};
    double seconds_ = 0;
    double elapsed_ = 0;
};

class SandboxStorePage final : public SandboxPage<bool> {
public:
    void Setup(const platform::StoreProduct& product);

private:
    void Bind() override;

    Field<Text> txt_product{this, "txt_product"};
    Field<Text> txt_price{this, "txt_price"};
    Field<Button> btn_cancel{this, "btn_cancel"};
    Field<Button> btn_confirm{this, "btn_confirm"};
};

class SandboxReviewPage final : public SandboxPage<bool> {
    void Bind() override;

    Field<Button> btn_confirm{this, "btn_confirm"};
};

}  // namespace ember
