#include "game/items/economy/not_enough_page.h"

#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<NotEnoughPage> kClass;

}  // namespace

void NotEnoughPage::Show(const std::string& phrase_prefix, ItemID item) {
    OpenPage<NotEnoughPage>(SafeAreaType::front_safe_area, [&](NotEnoughPage& page) {
        page.txt_title->set_text(Phrase(phrase_prefix + "/title"));
        page.txt_descript->set_text(Phrase(phrase_prefix + "/msg"));
        page.item_->Show(RewardItem::Goods(item, CurrentUser::main()[item]));
    });
}

void NotEnoughPage::Bind() {
    disposer += OnClick(btn_ok, [this] { Close(); });
}

}  // namespace ember
