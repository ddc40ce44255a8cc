/*
 * Fills and runs four dialogs that answer in place of a platform's own prompts: sign-in,
 * advertisement, purchase and review. Where there is a request, Setup puts it on the page; Bind or
 * OnUpdate then turns what happens into an Answer call, which stores the result and closes the
 * page. A page closed any other way keeps the refusal it started with.
 */
#include "game/social/sandbox/sandbox_pages.h"

#include <cmath>

#include "engine/scene/time.h"
#include "game/data/chart_assistant.h"

namespace ember {
namespace {

const ComponentClass<SandboxIdentityPage> kIdentityClass;
const ComponentClass<SandboxAdPage> kAdClass;
const ComponentClass<SandboxStorePage> kStoreClass;
const ComponentClass<SandboxReviewPage> kReviewClass;

std::string TextOf(platform::IdentityQuestion::Problem problem) {
    using enum platform::IdentityQuestion::Problem;
    switch (problem) {
        case wrong_passphrase:
            return Phrase("sandbox/wrong_passphrase");
        case malformed:
            return Phrase("sandbox/malformed");
        case too_many_attempts:
            return Phrase("sandbox/too_many_attempts");
        default:
            return "";
    }
}

// A design matches on either store's id, and a product that no design lists is shown by its raw
// id.
std::string NameInShop(const platform::StoreProduct& product) {
    for (const ShopDesign& design : ChartAssistant::main().shop) {
        if (design.id_google == product.id || design.id_apple == product.id)
            return Phrase(Format("shop/{0}/name", design.id));
    }
    return product.id;
}

}  // namespace

void SandboxIdentityPage::Setup(const platform::IdentityQuestion& question) {
    const bool google = question.provider == platform::IdentityProvider::Google;
    img_provider->SetSprite(google ? "ic_provider_1" : "ic_provider_2");
    txt_provider->set_text(Phrase(google ? "login/google" : "login/apple"));
    if_address->set_text(question.address);
    txt_problem->set_text(TextOf(question.problem));
    txt_problem->SetVisible(question.problem != platform::IdentityQuestion::Problem::none);
    if_passphrase->set_text("");
}

void SandboxIdentityPage::Bind() {
    disposer += if_address->submitted.Subscribe([this](const std::string&) { if_passphrase->Focus(); });
    // Submitting the passphrase clicks the button, so both ways of confirming run the same
    // handler.
    disposer += if_passphrase->submitted.Subscribe([this](const std::string&) { btn_confirm->Click(); });
    disposer += OnClick(btn_confirm, [this] {
        // The form takes the fields' text first; clearing the passphrase before this would send an
        // empty one.
        Answer(platform::IdentityForm{if_address->text(), if_passphrase->text()});
        if_passphrase->set_text("");
    });
}

void SandboxIdentityPage::OpenComplete() {
    (if_address->text().empty() ? if_address : if_passphrase)->Focus();
}

void SandboxAdPage::Setup(int seconds) {
    seconds_ = seconds;
    elapsed_ = 0;
}

void SandboxAdPage::OnUpdate() {
    if (!IsOpen()) return;
    // Capped at the full length, so a long frame cannot push the remainder below zero or the gauge
    // past 1.
    elapsed_ = std::min(elapsed_ + Time::main().unscaled_delta, seconds_);
    // Rounded up, so that 0 appears only at the end: with 5 seconds and 0.4 elapsed, 4.6 shows as
    // 5.
    txt_seconds->set_text(Format("{0}", std::ceil(seconds_ - elapsed_)));
    gauge_time->set_value(elapsed_ / seconds_);
    if (elapsed_ >= seconds_) Answer(true);
}

void SandboxStorePage::Setup(const platform::StoreProduct& product) {
    txt_product->set_text(NameInShop(product));
    txt_price->set_text(product.price.Text() + " " + product.currency_code);
}

void SandboxStorePage::Bind() {
    disposer += OnClick(btn_cancel, [this] { Answer(false); });
    disposer += OnClick(btn_confirm, [this] { Answer(true); });
}

void SandboxReviewPage::Bind() {
    disposer += OnClick(btn_confirm, [this] { Answer(true); });
}

}  // namespace ember
