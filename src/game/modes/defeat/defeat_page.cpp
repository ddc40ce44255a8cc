/*
 * Shows where a stage boss was lost and turns each button of the pop-up into a jump to another
 * feature. PreBind sets the state of the buff button and has the controller write the place and
 * report the view; Bind ties the buttons to the controller's handlers. A handler reports the
 * choice and closes the page when it leads somewhere. The text and the reports both read the place
 * from the current user's defeat fields at the moment they are made.
 */
#include "game/modes/defeat/defeat_page.h"

#include "game/gacha/entry.h"
#include "game/growth/entry.h"
#include "game/hud/entry.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/economy_log.h"
#include "game/server/current_user.h"
#include "game/shop/entry.h"

namespace ember {
namespace {

const ComponentClass<DefeatPage> kClass;

// As the stage label of the main screen writes it.
std::string PlaceOfDefeat() {
    const CurrentUser& user = CurrentUser::main();
    // The round is padded to two digits and the maximum is not: round 7 of 10 reads "07/10".
    return Format("{0}  {1}  {2}  {3:00}/{4}", Phrase(Format("world/{0}/name", user.defeat_world)),
                  Phrase(Format("chapter/{0}/name", user.defeat_chapter)),
                  Phrase("stage/num_stage", user.defeat_stage), user.defeat_rount,
                  AbilityAssistant::main().MaxRoundInStage());
}

LogParameters Place() {
    const CurrentUser& user = CurrentUser::main();
    return {{"chapter", user.defeat_chapter}, {"stage", user.defeat_stage}};
}

}  // namespace

void DefeatController::Setup(DefeatPage& page) {
    page.ShowPlace(PlaceOfDefeat());
    LogWithLevels("log_boss_fail", Place());
}

void DefeatController::OnClickLevelup(DefeatPage& page) {
    // The bar opens the growth page unless it is open, perhaps on its other tab.
    SwitchMainTab(MainTab::upgrade);
    ChooseUpgradeTab(UpgradeTab::levelup);
    LogBossFailClick(Advice::levelup);
    page.Close();
}

void DefeatController::OnClickWeapon(DefeatPage& page) {
    SwitchMainTab(MainTab::equipment);
    LogBossFailClick(Advice::weapon);
    page.Close();
}

void DefeatController::OnClickGacha(DefeatPage& page) {
    OpenGacha();
    LogBossFailClick(Advice::gacha);
    page.Close();
}

void DefeatController::OnClickBuff(DefeatPage& page) {
    // Reported before the check below, so that a press counts even when it opens nothing.
    LogBossFailClick(Advice::buff);
    // PreBind sets the button's state once, so the advertisements may have been removed while the
    // page was open.
    if (CurrentUser::main().remove_ads()) return;
    OpenBuffs(BuffPlace::defeat);
    page.Close();
}

void DefeatController::LogBossFailClick(Advice advice) {
    // The choice joins the place in one report: gacha after a loss at chapter 3, stage 12 sends
    // chapter 3, stage 12 and parts_id 3.
    LogParameters parameters = Place();
    parameters.emplace_back("parts_id", static_cast<int>(advice));
    LogWithLevels("log_boss_fail_click", parameters);
}

void DefeatPage::PreBind() {
    btn_buff->set_interactable(!CurrentUser::main().remove_ads());
    controller().Setup(*this);
}

void DefeatPage::Bind() {
    disposer += OnClick(btn_levelup, [this] { controller().OnClickLevelup(*this); });
    disposer += OnClick(btn_weapon, [this] { controller().OnClickWeapon(*this); });
    disposer += OnClick(btn_gacha, [this] { controller().OnClickGacha(*this); });
    disposer += OnClick(btn_buff, [this] { controller().OnClickBuff(*this); });
}

}  // namespace ember
