#include "game/core/util/coin_converter.h"
#include "game/data/chart_assistant.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/server/save.h"
#include "game/social/entry.h"
#include "game/social/nickname/nick_name_page.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

constexpr int kPriceRow = 1;

// A change of nickname, which is paid for once the service has stored it.
class ChangeNickNameController final : public NickNameController {
    void Setup(NickNamePage& page) override {
        const DefaultValueDesign& row = ChartAssistant::main().default_value.At(kPriceRow);
        price = row.purchase_count;
        item_id = row.purchase_id;

        page.cancelable = true;
        page.btn_create->SetVisible(false);
        page.btn_change->SetVisible(true);
        page.btn_close->SetVisible(true);
        page.btn_bgClose->SetVisible(true);
        page.txt_place_holder->set_text(CurrentUser::main().name);
        page.img_goods->SetSprite(NameOf(item_id));
        page.txt_price->set_text(CoinConverter::Convert(price));
        page.btn_change->set_interactable(CanPay());
    }

    void Submit(NickNamePage& page) override {
        // The service would accept the player's own name, and they would pay for nothing.
        if (page.if_nickname->text() == CurrentUser::main().name) return page.Close();
        if (CanPay()) NickNameController::Submit(page);
    }

    void OnRenamed(const std::string& old_name) override {
        CurrentUser& user = CurrentUser::main();
        user.Set(item_id, std::max(user[item_id] - price, 0.0));
        Save(PlayerTable::user_inventory);
        ItemCounter::refresh.Raise();
        Project::onRefreshNickName.Raise();
        Online::BigQueryLog(
            "log_nickname",
            {{"nick_before", old_name}, {"nick_after", user.name}, {"keep_goods", user[item_id]}});
    }

    bool CanPay() const { return CurrentUser::main()[item_id] >= price; }

    double price = 0;
    ItemID item_id{};
};

}  // namespace

void OpenNickNameChange() {
    OpenWith<NickNamePage, ChangeNickNameController>(SafeAreaType::front_safe_area);
}

}  // namespace ember
