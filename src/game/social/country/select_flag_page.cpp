/*
 * Lets the player pick a country flag from a list and stores the choice through the server. The
 * page holds the sorted countries and the current selection; the cells read and change that
 * selection through their context. Confirming sends the choice in a routine that can outlast the
 * page, and the local account changes only after a successful answer. The flag and name lookups at
 * the end also serve the rest of the game.
 */
#include <algorithm>

#include "engine/canvas/pointer.h"
#include "engine/render/sprite_library.h"
#include "game/core/localization_assistant.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/country_id.h"
#include "game/hud/entry.h"
#include "game/items/economy/change.h"
#include "game/server/bounded_wait.h"
#include "game/server/current_user.h"
#include "game/social/entry.h"
#include "game/ui/controls.h"
#include "game/ui/message/messages.h"
#include "game/ui/ui_assistant.h"
#include "platform/service/country.h"

namespace ember {
namespace {

// The countries of the table, by their place in the list; a tie keeps the table's order.
std::vector<CountryID> Codes() {
    // Pointers are sorted, so the table keeps its own order and no row is copied.
    std::vector<const CountryDesign*> rows;
    for (const CountryDesign& row : ChartAssistant::main().country) rows.push_back(&row);
    std::ranges::stable_sort(rows, {}, &CountryDesign::order);
    std::vector<CountryID> ids;
    for (const CountryDesign* row : rows) ids.push_back(CountryID{row->id});
    return ids;
}

void ShowCountry(Image& flag, Text& name, CountryID country) {
    flag.set_sprite(CountryFlag(country));
    // A country without a flag hides the image.
    flag.SetVisible(flag.sprite() != nullptr);
    name.set_text(CountryName(country));
}

class SelectFlagPage final : public Page {
public:
    CountryID selected() const { return selected_; }
    void Select(CountryID country) {
        selected_ = country;
        // Cells draw their mark from selected(), so the list must be drawn again to move it.
        scroll->Refresh();
    }

private:
    void Bind() override {
        disposer += OnClick(btn_confirm, [this] { Confirm(); });
    }

    void AfterBind() override {
        const CountryID own = CurrentUser::main().country;
        ShowCountry(*img_flag, *txt_country, own);
        codes_ = Codes();
        // Set before the list gets its items, because the cells read the selection as they draw.
        selected_ = std::ranges::find(codes_, own) != codes_.end() ? own : CountryID::NONE;
        scroll->SetItems(codes_);
        scroll->JumpTo(0);
    }

    void OnUpdate() override {
        // Follows the request at each update, so the page takes touches again by itself after a
        // failure.
        if (canvas_group) canvas_group->interactable = !updating_.running();
    }

    void Confirm() {
        // The page stops taking touches only at its next update, so a second tap before that is
        // caught here.
        if (updating_.running()) return;
        const auto listed = std::ranges::find(codes_, selected_);
        const CountryID chosen = listed == codes_.end() ? CountryID::NONE : *listed;
        // Confirming the stored country sends nothing and leaves the page open.
        if (chosen == CurrentUser::main().country) return;
        // On the service, so that the answer is kept whatever becomes of the page.
        updating_ = UIAssistant::main().Start(Update(this, chosen));
    }

    // The page may close during the wait, so it is tested before each use; the account is changed
    // even if it has gone.
    static Routine Update(Ref<SelectFlagPage> page, CountryID chosen) {
        const Future<ServerResponse> answer =
            BackEndAssistant::main().Request(platform::calls::UpdateCountry(static_cast<int>(chosen)));
        const BoundedAnswer result = co_await BoundedWait(answer);
        // A failure leaves the account and the selection as they were, so the player can confirm
        // again.
        if (!result.ok()) {
            if (page) page->scroll->Refresh();
            ShowMessage(CountryFailedMessage());
            co_return;
        }
        // The service holds the flag already, with the account, so the change writes no table.
        Commit({.apply = [chosen] { CurrentUser::main().country = chosen; }});
        // The account already holds the new country here, so the information page opened next can
        // show it.
        if (page) page->Close();
        OpenAccountInformation();
    }

    std::vector<CountryID> codes_;
    CountryID selected_ = CountryID::NONE;
    RoutineHandle updating_;

    Field<Image> img_flag{this, "img_flag"};
    Field<Text> txt_country{this, "txt_country"};
    Field<ListView> scroll{this, "scroll"};
    Field<Button> btn_confirm{this, "btn_confirm"};
};

class SelectFlagCell final : public Cell<CountryID> {
    void Initialize() override {
        // The item is read at the tap, so this one subscription stays right when the cell is given
        // another country.
        subscriptions += OnClick(btn_cell, [this] { Context<SelectFlagPage>().Select(item()); });
    }

    void UpdateContent(const CountryID& code) override {
        ShowCountry(*img_flag, *txt_country, code);
        // The two marks differ between a tap and its confirmation: this one follows the selection,
        // the check stays on the stored country.
        img_selected->SetActive(code == Context<SelectFlagPage>().selected());
        img_check->SetActive(code == CurrentUser::main().country);
    }

    Field<Image> img_flag{this, "img_flag"};
    Field<Text> txt_country{this, "txt_country"};
    Field<Object> img_selected{this, "img_selected"};
    Field<Object> img_check{this, "img_check"};
    Field<Button> btn_cell{this, "btn_cell"};
};

const ComponentClass<SelectFlagPage> kPageClass;
const ComponentClass<SelectFlagCell> kCellClass;

}  // namespace

const Sprite* CountryFlag(CountryID country) {
    return SpriteLibrary::main().FindFlag(platform::CountryCode(static_cast<int>(country)));
}

std::string CountryName(CountryID country) {
    const int number = static_cast<int>(country);
    // For the number 7 the key is "country/7/name"; if the texts lack that key, the result is "7".
    const std::string key = Format("country/{0}/name", number);
    LocalizationAssistant& localization = LocalizationAssistant::main();
    // A number that the game does not know, from the service or another player, shows as itself.
    return localization.Has(key) ? localization[key] : ToText(number);
}

void OpenSelectFlag() {
    OpenPage<SelectFlagPage>(SafeAreaType::front_safe_area);
}

}  // namespace ember
