/*
 * Shows one costume picture from the Showing record it is given. Show moves the record into the
 * page through the setup callback, and Bind then reads it to fill the widgets and connect the two
 * buttons.
 */
#include "game/growth/common/zodo_descript_page.h"

#include "game/core/atlas_assistant.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

const ComponentClass<ZodoDescriptPage> kClass;

}  // namespace

Ref<ZodoDescriptPage> ZodoDescriptPage::Show(Showing showing) {
    return OpenPage<ZodoDescriptPage>(SafeAreaType::front_safe_area,
                                      [&](ZodoDescriptPage& page) { page.showing_ = std::move(showing); });
}

void ZodoDescriptPage::Bind() {
    const Sprite* picture = AtlasAssistant::GetThumbnail(showing_.thumbnail);
    img_zodo_on->set_sprite(picture);
    img_zodo_off->set_sprite(picture);
    img_zodo_on->SetVisible(showing_.owned);
    img_zodo_off->SetVisible(!showing_.owned);
    txt_name->set_text(showing_.name);
    equipment->SetActive(static_cast<bool>(showing_.wear));
    disposer += OnClick(btn_cancel, [this] { Close(); });
    disposer += OnClick(btn_confirm, [this] {
        // Calling an empty std::function would throw, so a tap without `wear` is dropped along
        // with taps outside Opened.
        if (state() != State::Opened || !showing_.wear) return;
        showing_.wear();
        Close();
    });
}

}  // namespace ember
