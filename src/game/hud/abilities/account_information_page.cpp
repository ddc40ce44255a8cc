/*
 * Shows the player's profile above a tabbed list of the hero's figures. Choosing a tab fills the
 * list through ShowAbilityLines, while a refresh of the user redraws the profile alone, so the
 * figures stay as they were when the tab was chosen. The buttons lead on to the nickname, the flag
 * and the costume tab.
 */
#include "game/hud/abilities/ability_text_list.h"
#include "game/hud/entry.h"
#include "game/server/current_user.h"
#include "game/social/entry.h"
#include "game/ui/controls.h"
#include "game/ui/message/messages.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {
namespace {

// Information, battle and contents.
const AbilityLines kTabs[] = {{IntRange(0, 5)}, {{6, 25}, {132, 134}}, {IntRange(26, 42)}};

// The player's profile, and every figure of their hero.
class AccountInformationPage final : public Page {
    void Bind() override {
        // The tab's number is used directly as an index into kTabs, without a check, so the menu's
        // tabs must match that array in number and order.
        disposer += menu->chosen.Subscribe([this](int tab) { ShowAbilityLines(*scroll, kTabs[tab]); });
        disposer += OnClick(btn_change_profile, [this] { Start(AskForCostume()); });
        disposer += OnClick(btn_change_nickname, OpenNickNameChange);
        disposer += OnClick(btn_flag, [this] {
            Close();
            OpenSelectFlag();
        });
        disposer += CurrentUser::main().refreshed.Subscribe([this] { ShowProfile(); });
    }

    void AfterBind() override {
        ShowProfile();
        // Comes after Bind has subscribed to the menu, so that the choice of a tab finds its
        // listener.
        menu->Reopen();
    }

    // The portrait is the worn costume, which is changed on the costume tab.
    Routine AskForCostume() {
        // Any answer but OK ends the routine here, with the page still open and the tab unchanged.
        if (co_await ShowMessage(OpenCostumeMessage()) != MessageResult::OK) co_return;
        SwitchMainTab(MainTab::costume);
        Close();
    }

    void ShowProfile() {
        const CurrentUser& user = CurrentUser::main();
        // The id is padded to two digits: costume 7 is drawn from "CS_07".
        img_profile->set_sprite(AtlasAssistant::GetThumbnail(Format("CS_{0:00}", user.costume_id())));
        txt_account_level->set_text(Format("Lv.{0}", user.account_level()));
        txt_nickname->set_text(user.name);
        txt_user_id->set_text(user.gamer_id);
        img_flag->set_sprite(CountryFlag(user.country));
        // A country without a flag picture hides the image instead of leaving an empty one, while
        // its name is still set below.
        img_flag->SetVisible(img_flag->sprite() != nullptr);
        txt_country->set_text(CountryName(user.country));
    }

    Field<Image> img_profile{this, "img_profile"};
    Field<Button> btn_change_profile{this, "btn_change_profile"};
    Field<Button> btn_change_nickname{this, "btn_change_nickname"};
    Field<Text> txt_account_level{this, "txt_account_level"};
    Field<Text> txt_nickname{this, "txt_nickname"};
    Field<Text> txt_user_id{this, "txt_user_id"};
    Field<Button> btn_flag{this, "btn_flag"};
    Field<Image> img_flag{this, "img_flag"};
    Field<Text> txt_country{this, "txt_country"};
    Field<TabStrip> menu{this, "menu"};
    Field<ListView> scroll{this, "scroll"};
};

const ComponentClass<AccountInformationPage> kClass;

}  // namespace

Ref<Page> OpenAccountInformation() {
    return OpenPage<AccountInformationPage>(SafeAreaType::front_safe_area);
}

}  // namespace ember
