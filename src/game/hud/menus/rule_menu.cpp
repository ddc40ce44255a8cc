#include "game/hud/menus/rule_menu.h"

#include "game/modes/entry.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<RuleMenu> kClass;

std::string Title(const char* mode) {
    return Format("CONTENTS_{0}_{1}", mode, LocalizationAssistant::main().current_language);
}

}  // namespace

void RuleMenuController::Setup(RuleMenu& page) {
    CurrentUser& user = CurrentUser::main();
    page.ShowTickets(user[ItemID::special_dungeon_ticket] > 0, user[ItemID::drug_ticket] > 0,
                     user[ItemID::agit_ticket] > 0);
    page.RequriedLocalizationKeys();
}

void RuleMenuController::OnClickDefence(RuleMenu& page) {
    OpenDefence();
    page.Close();
}

void RuleMenuController::OnClickBrotherDungeon(RuleMenu& page) {
    OpenBrotherDungeon();
    page.Close();
}

void RuleMenuController::OnClickAgit(RuleMenu& page) {
    OpenBrotherAgit();
    page.Close();
}

void RuleMenuController::OnClickDamage(RuleMenu&) {
    OpenDamageDungeon();
}

void RuleMenu::ShowTickets(bool defence, bool brother_dungeon, bool agit) {
    dot_defence->SetActive(defence);
    dot_brother->SetActive(brother_dungeon);
    dot_agit->SetActive(agit);
}

void RuleMenu::RequriedLocalizationKeys() {
    img_defence->SetSprite(Title("SP01"));
    img_brother->SetSprite(Title("SP03"));
    img_damage->SetSprite(Title("SP04"));
    img_agit->SetSprite(Title("SP05"));
    img_pvp->SetSprite(Title("PvP"));
}

void RuleMenu::PreBind() {
    btn_pvp->set_interactable(false);
    controller().Setup(*this);
}

void RuleMenu::Bind() {
    disposer += OnClick(btn_defence, [this] { controller().OnClickDefence(*this); });
    disposer += OnClick(btn_brother, [this] { controller().OnClickBrotherDungeon(*this); });
    disposer += OnClick(btn_damage, [this] { controller().OnClickDamage(*this); });
    disposer += OnClick(btn_agit, [this] { controller().OnClickAgit(*this); });
}

}  // namespace ember
