/*
 * Shows the hub of the special modes and passes its clicks on. In PreBind the controller reads the
 * player's tickets and calls back into the page to set the dots and the titles; then the page puts
 * the huge boss behind its gate. Bind hands the clicks to the controller, which opens the modes.
 */
#include "game/hud/menus/rule_menu.h"

#include "game/data/chart_assistant.h"
#include "game/data/ids/content_id.h"
#include "game/modes/entry.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<RuleMenu> kClass;

// Builds a sprite name that ends in the current language: "SP01" gives CONTENTS_SP01_ followed by
// the value of current_language.
std::string Title(const char* mode) {
    return Format("CONTENTS_{0}_{1}", mode, LocalizationAssistant::main().current_language);
}

}  // namespace

void RuleMenuController::Setup(RuleMenu& page) {
    CurrentUser& user = CurrentUser::main();
    // All four arguments are plain bools, so a wrong order would compile: defence, brother
    // dungeon, huge boss, agit.
    page.ShowTickets(user[ItemID::special_dungeon_ticket] > 0, user[ItemID::drug_ticket] > 0,
                     user[ItemID::cube] > 0, user[ItemID::agit_ticket] > 0);
    page.RequiredLocalizationKeys();
}

void RuleMenuController::OnClickDefence(RuleMenu& page) {
    OpenDefence();
    // The play menu's tour goes on to the defence's levels, before the hub's closing could end it.
    Project::on_complete_tutorial.Raise();
    page.Close();
}

void RuleMenuController::OnClickBrotherDungeon(RuleMenu& page) {
    OpenBrotherDungeon();
    page.Close();
}

void RuleMenuController::OnClickHuge(RuleMenu& page) {
    OpenHugeBoss();
    page.Close();
}

void RuleMenuController::OnClickAgit(RuleMenu& page) {
    OpenBrotherAgit();
    page.Close();
}

void RuleMenuController::OnClickDamage(RuleMenu&) {
    OpenDamageDungeon();
}

void RuleMenu::ShowTickets(bool defence, bool brother_dungeon, bool huge_boss, bool agit) {
    dot_defence->SetActive(defence);
    dot_brother->SetActive(brother_dungeon);
    dot_huge->SetActive(huge_boss);
    dot_agit->SetActive(agit);
}

void RuleMenu::RequiredLocalizationKeys() {
    img_defence->SetSprite(Title("SP01"));
    img_brother->SetSprite(Title("SP03"));
    img_damage->SetSprite(Title("SP04"));
    img_huge->SetSprite(Title("SP02"));
    const ContentLockDesign* lock =
        ChartAssistant::main().content_lock.Find(static_cast<int>(ContentID::huge_boss));
    // The lock's value is read as a stage, and the text joins its chapter's name and its stage
    // phrase with a space. With no lock row the text is left as it was.
    if (lock) {
        const auto stage = static_cast<int>(lock->lock_value);
        txt_huge_lock->set_text(Format("{0} {1}",
                                       Phrase(Format("chapter/{0}/name", CurrentUser::GetChapter(stage))),
                                       Phrase("stage/num_stage", CurrentUser::GetStageNumber(stage))));
    }
    img_agit->SetSprite(Title("SP05"));
    img_pvp->SetSprite(Title("PvP"));
}

void RuleMenu::PreBind() {
    // PvP gets a title but no click handler in Bind, so its button is turned off here.
    btn_pvp->set_interactable(false);
    controller().Setup(*this);
    // Keeps the button and the lock picture opposite: when open is true the button can be used and
    // the picture is hidden, and when it is false the reverse.
    huge_gate_.Watch({.content = ContentID::huge_boss, .show = [this](bool open) {
                          btn_huge->set_interactable(open);
                          img_huge_lock->SetActive(!open);
                      }});
}

void RuleMenu::Bind() {
    disposer += OnClick(btn_defence, [this] { controller().OnClickDefence(*this); });
    disposer += OnClick(btn_brother, [this] { controller().OnClickBrotherDungeon(*this); });
    disposer += OnClick(btn_damage, [this] { controller().OnClickDamage(*this); });
    disposer += OnClick(btn_huge, [this] { controller().OnClickHuge(*this); });
    disposer += OnClick(btn_agit, [this] { controller().OnClickAgit(*this); });
}

}  // namespace ember
