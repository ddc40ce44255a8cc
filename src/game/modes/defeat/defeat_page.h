#pragma once

#include "game/ui/controls.h"

namespace ember {

class DefeatPage;

// Leads from a lost stage boss to the ways of growing stronger, and reports each choice with the place of
// the loss.
class DefeatController final : public Controller {
public:
    // Shows where the boss won, and reports that the page was seen.
    void Setup(DefeatPage& page);
    // Each goes there and closes the page.
    void OnClickLevelup(DefeatPage& page);
    void OnClickWeapon(DefeatPage& page);
    void OnClickGacha(DefeatPage& page);
    // With the advertisements removed the buffs play anyway, and the page stays.
    void OnClickBuff(DefeatPage& page);

private:
    // The numbers are the reports' own.
    enum class Advice { levelup = 1, weapon = 2, gacha = 3, buff = 4 };
    static void LogBossFailClick(Advice advice);
};

// The pop-up at the first set-up after a lost stage boss.
class DefeatPage final : public PageOf<DefeatController> {
public:
    void ShowPlace(const std::string& place) { txt_stage->set_text(place); }

private:
    void PreBind() override;
    void Bind() override;

    Field<Text> txt_stage{this, "txt_stage"};
    Field<Button> btn_levelup{this, "btn_levelup"};
    Field<Button> btn_weapon{this, "btn_weapon"};
    Field<Button> btn_gacha{this, "btn_gacha"};
    Field<Button> btn_buff{this, "btn_buff"};
};

}  // namespace ember
