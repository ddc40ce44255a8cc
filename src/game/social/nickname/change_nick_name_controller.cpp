#include "game/core/util/coin_converter.h"
#include "game/data/chart_assistant.h"
#include "game/items/economy/change.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/social/entry.h"
#include "game/social/nickname/nick_name_page.h"

namespace ember {
namespace {

constexpr int kPriceRow = 1;

bool Renaming() {
    return !BackEndAssistant::main().Renamed().ready();
}

// A change of nickname, paid in the very save that stores it: the service keeps both or neither.
class ChangeNickNameController final : public NickNameController {
public:
    // Gives the player the name that the service stored, or the price back when it refused the name.
    std::optional<Message> Answered(const Price& price, const std::string& name,
                                    protocol::ErrorKind refusal) {
        if (refusal == protocol::ErrorKind::none) {
            Rename(name);
            return std::nullopt;
        }
        // The service kept neither the name nor its price.
        Commit({.apply = [price] { CurrentUser::main().Add(price.item, price.amount); }});
        if (refusal == protocol::ErrorKind::bad_request) return NickNameLengthMessage();
        return NickNameDuplicationMessage();
    }

private:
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
        // One change at a time, since the save that pays for one carries its name until the service answers.
        page.btn_change->set_interactable(price_.CanBePaid() && !Renaming());
        page.btn_short->Cover(price_);
    }

    void Submit(NickNamePage& page) override {
        // The service would accept the player's own name, and they would pay for nothing.
        if (page.if_nickname->text() == CurrentUser::main().name) return page.Close();
        if (!Renaming() && CheckPrices({price_})) NickNameController::Submit(page);
    }

    Task<std::optional<Message>> Store(std::string name) override {
        const std::optional<Future<bool>> saved = Commit({.prices = {price_}, .paid = {.nickname = name}});
        // Nothing was taken, and Commit has said why.
        if (!saved) co_return std::nullopt;
        const Future<protocol::ErrorKind> renamed = BackEndAssistant::main().Renamed();
        co_await Until([&] { return renamed.ready() || saved->ready(); });
        if (renamed.ready()) co_return Answered(price_, name, renamed.value());

        // Out of reach, say: the gateway sends it again until the service answers, and the page need not
        // wait.
        renamed.Then([price = price_, name](protocol::ErrorKind refusal) {
            const std::optional<Message> told =
                Resolve<ChangeNickNameController>().Answered(price, name, refusal);
            if (told) ShowMessage(*told);
        });
        co_return std::nullopt;
    }

    void OnRenamed(const std::string& old_name) override {
        CurrentUser& user = CurrentUser::main();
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
