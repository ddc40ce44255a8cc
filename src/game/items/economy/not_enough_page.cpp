/*
 * Fills the not-enough dialog from a Shortage and carries out its Go button. The overloads turn a
 * variant into its Shortage and an item into a line, then meet in the last one, which leaves the
 * Shortage in the page for the later click.
 */
#include "game/items/economy/not_enough_page.h"

#include "game/core/project.h"
#include "game/server/current_user.h"
#include "game/ui/toast.h"

namespace ember {
namespace {

const ComponentClass<NotEnoughPage> kClass;

}  // namespace

void NotEnoughPage::Show(NotEnoughController variant, ItemID item) {
    Show(Shortage::Of(variant), item);
}

void NotEnoughPage::Show(const Shortage& shortage, ItemID item) {
    // The count shown is what the player holds now, not what is missing.
    Show(shortage, RewardItem::Goods(item, CurrentUser::main()[item]));
}

void NotEnoughPage::Show(NotEnoughController variant, const RewardItem& shown) {
    Show(Shortage::Of(variant), shown);
}

void NotEnoughPage::Show(const Shortage& shortage, const RewardItem& shown) {
    OpenPage<NotEnoughPage>(SafeAreaType::front_safe_area, [&](NotEnoughPage& page) {
        page.shortage_ = shortage;
        page.txt_title->set_text(Phrase(shortage.title));
        page.txt_descript->set_text(Phrase(shortage.descript));
        page.item_->Show(shown);
        // Just one of the two buttons is visible: Go when there is a way to follow, OK otherwise.
        const bool can_go = static_cast<bool>(shortage.go);
        page.btn_go->SetVisible(can_go);
        page.btn_ok->SetVisible(!can_go);
        if (can_go) page.txt_go->set_text(Phrase(shortage.go_caption));
    });
}

void NotEnoughPage::Bind() {
    disposer += OnClick(btn_ok, [this] { Close(); });
    disposer += OnClick(btn_go, [this] { OnClickGo(); });
}

void NotEnoughPage::OnClickGo() {
    if (!shortage_.go) return;
    // This comes before closing, so a locked destination leaves the dialog open under the toast.
    if (shortage_.content && !Project::ContentUnLock(static_cast<int>(*shortage_.content))) {
        Toast::Show(btn_go->object().WorldPosition().y, Phrase("lock/msg"));
        return;
    }
    // The destination may close every page, this one with them, so it is kept apart.
    const std::function<void()> go = shortage_.go;
    Close();
    go();
}

}  // namespace ember
