/*
 * Resets the answer at each binding and sets it just before the confirm button closes the page, so
 * whoever opened it can read `skip` afterwards.
 */
#include "game/ui/intro/skip_page.h"

namespace ember {
namespace {

const ComponentClass<SkipPage> kClass;

}  // namespace

void SkipPage::PreBind() {
    skip = false;
    img_speech->SetSprite("ballon_" + NameOf(LocalizationAssistant::main().current_language));
}

void SkipPage::Bind() {
    disposer += OnClick(btn_confirm, [this] {
        skip = true;
        Close();
    });
}

}  // namespace ember
