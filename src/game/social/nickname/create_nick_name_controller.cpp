/*
 * Opens the nickname page with a controller that leaves only the create button, and holds the
 * calling routine until a name is stored.
 */
#include "game/social/entry.h"
#include "game/social/nickname/nick_name_page.h"

namespace ember {
namespace {

// The first nickname of an account. The page cannot be dismissed.
class CreateNickNameController final : public NickNameController {
    void Setup(NickNamePage& page) override {
        page.cancelable = false;
        page.btn_create->SetVisible(true);
        page.btn_change->SetVisible(false);
        page.btn_close->SetVisible(false);
        page.btn_bg_close->SetVisible(false);
        page.txt_place_holder->set_text(Phrase("ui/nickname/input_msg"));
    }
};

}  // namespace

Routine CreateNickName() {
    const auto page = OpenWith<NickNamePage, CreateNickNameController>(SafeAreaType::front_safe_area);
    // Waits for the result, not for the closing, because a refused name closes the page too.
    co_await WaitWithDelay([page] { return page->result; });
}

}  // namespace ember
