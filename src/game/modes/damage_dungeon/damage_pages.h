// The pages around the damage dungeon: the entry page with its milestones, the HUD of a run and the result.
#pragma once

#include "engine/canvas/list_view.h"
#include "game/modes/common/mode_hud.h"
#include "game/ui/controls.h"

namespace ember {

class DamageDungeonRule;
class DamageDungeonPage;

// Shows the best and the rank, opens the damage ranking, starts a free run, and pays the milestones that the
// best has reached.
class DamageDungeonController final : public Controller {
public:
    void Setup(DamageDungeonPage& page);
    void OnClickRanking(DamageDungeonPage& page);
    void OnClickStart(DamageDungeonPage& page);
    void OnRewardClicked(DamageDungeonPage& page, int id);
};

class DamageDungeonPage final : public PageOf<DamageDungeonController> {
public:
    Field<Text> txt_best_damage{this, "txt_best_damage"};
    Field<Text> txt_ranking{this, "txt_ranking"};
    Field<ListView> scroll{this, "scroll"};
    Field<Button> btn_ranking{this, "btn_ranking"};
    Field<Button> btn_start{this, "btn_start"};

private:
    void PreBind() override;
    void Bind() override;
};

// Over a run: the time left, the best before the run and the run's damage so far.
class DamageDungeonHud final : public Page {
public:
    void Refresh(double damage);

private:
    void PreBind() override;

    Field<Text> txt_best_damage{this, "txt_best_damage"};
    Field<Text> txt_current_damage{this, "txt_current_damage"};
};

// After a run: the best, raised already when the run beat it, and the run's damage.
class DamageDungeonResultPage final : public Page {
public:
    void Show(double best, double damage, bool new_best);

private:
    Field<ModeResultFrame> frame{this, "frame"};
    Field<Text> txt_best_damage{this, "txt_best_damage"};
    Field<Text> txt_current_damage{this, "txt_current_damage"};
    Field<Object> img_new_best{this, "img_new_best"};
};

Ref<Page> OpenDamageEntry();
Ref<Page> OpenDamageHud();
Ref<Page> OpenDamageResult(const DamageDungeonRule& rule);

}  // namespace ember
