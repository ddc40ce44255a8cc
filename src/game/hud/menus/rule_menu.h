#pragma once

#include "game/ui/controls.h"
#include "game/ui/unlock_gate.h"

namespace ember {

class RuleMenu;

// Leads from the hub into the modes. Each button opens its mode's entry page and closes the hub.
class RuleMenuController final : public Controller {
public:
    // Shows which modes' tickets the player holds.
    void Setup(RuleMenu& page);
    void OnClickDefence(RuleMenu& page);
    void OnClickBrotherDungeon(RuleMenu& page);
    // The agit's first opening in a run loads its records before its page opens.
    void OnClickAgit(RuleMenu& page);
    // The hub stays open until the damage dungeon's page opens: a reset of the rankings or a failed call
    // refuses it with a message.
    void OnClickDamage(RuleMenu& page);
    // The raid's first opening in a run loads its records before its page opens.
    void OnClickHuge(RuleMenu& page);
};

// The pop-up of the special modes, opened by the play button. PvP is shown, but cannot be entered yet.
class RuleMenu final : public PageOf<RuleMenuController>, public ILocalized {
public:
    void ShowTickets(bool defence, bool brother_dungeon, bool huge_boss, bool agit);
    // The titles are pictures in the player's language.
    void RequiredLocalizationKeys() override;

private:
    void PreBind() override;
    void Bind() override;

    Field<Button> btn_defence{this, "btn_defence"};
    Field<Image> img_defence{this, "btn_defence/img_title"};
    Field<Object> dot_defence{this, "btn_defence/dot"};
    Field<Button> btn_brother{this, "btn_brother"};
    Field<Image> img_brother{this, "btn_brother/img_title"};
    Field<Object> dot_brother{this, "btn_brother/dot"};
    Field<Button> btn_damage{this, "btn_damage"};
    Field<Image> img_damage{this, "btn_damage/img_title"};
    Field<Button> btn_huge{this, "btn_huge"};
    Field<Image> img_huge{this, "btn_huge/img_title"};
    Field<Object> dot_huge{this, "btn_huge/dot"};
    // The raid opens with its content; until then its card shows where.
    Field<Object> img_huge_lock{this, "btn_huge/img_huge_lock"};
    Field<Text> txt_huge_lock{this, "btn_huge/txt_huge_lock"};
    UnlockGate huge_gate_;
    Field<Button> btn_agit{this, "btn_agit"};
    Field<Image> img_agit{this, "btn_agit/img_title"};
    Field<Object> dot_agit{this, "btn_agit/dot"};
    Field<Button> btn_pvp{this, "btn_pvp"};
    Field<Image> img_pvp{this, "btn_pvp/img_title"};
};

}  // namespace ember
