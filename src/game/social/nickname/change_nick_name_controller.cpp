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
        price_ = {row.purchase_id, static_cast<double>(row.purchase_count)};

        page.cancelable = true;
        page.btn_create->SetVisible(false);
        page.btn_change->SetVisible(true);
        page.btn_close->SetVisible(true);
        page.btn_bg_close->SetVisible(true);
        page.txt_place_holder->set_text(CurrentUser::main().name);
        page.img_goods->SetSprite(NameOf(price_.item));
        page.txt_price->set_text(CoinConverter::Convert(price_.amount));
        page.btn_change->set_interactable(price_.CanBePaid());
        page.btn_short->Cover(price_);
    }

    void Submit(NickNamePage& page) override {
        // The service would accept the player's own name, and they would pay for nothing.
        if (page.if_nickname->text() == CurrentUser::main().name) return page.Close();
        if (CheckPrices({price_})) NickNameController::Submit(page);
    }

    void OnRenamed(const std::string& old_name) override {
        CurrentUser& user = CurrentUser::main();
        Spend({price_}, {}, {});
        Project::on_refresh_nick_name.Raise();
        Online::BigQueryLog(
            "log_nickname",
            {{"nick_before", old_name}, {"nick_after", user.name}, {"keep_goods", user[price_.item]}});
    }

    Price price_;
};

}  // namespace

void OpenNickNameChange() {
    OpenWith<NickNamePage, ChangeNickNameController>(SafeAreaType::front_safe_area);
}

}  // namespace ember
