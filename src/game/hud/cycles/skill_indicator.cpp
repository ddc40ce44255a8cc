#include <utility>

#include "game/battle/rule/rule.h"
#include "game/data/ids/content_id.h"
#include "game/growth/entry.h"
#include "game/hud/cycles/cycle_indicator.h"
#include "game/items/ability_assistant.h"
#include "game/server/current_user.h"
#include "game/social/entry.h"

namespace ember {
namespace {

// The active skills, which work by themselves once one has been learnt.
class SkillIndicator final : public CycleIndicator {
public:
    SkillIndicator() : CycleIndicator("skill", ContentID::skill_indicator) {}

private:
    void OnEnable() override {
        // A skill learnt or levelled up can start the cycle, once its change is whole and the abilities that
        // the cycle runs on are worked out anew. Nothing else of the player does: any refresh in the pause
        // between two phases, a kill's gold among them, would start the next phase before the pause was over.
        while_shown += CurrentUser::OnChange([this](const PlayerChange& change) {
            skills_changed_ = skills_changed_ || change.table == PlayerTable::user_skill;
        });
        while_shown += CurrentUser::OnRefresh([this] {
            if (std::exchange(skills_changed_, false)) Refresh();
        });
        while_shown += btn_skill->clicked.Subscribe([] {
            CloseChat();
            ShowUpgradeTab(UpgradeTab::skill);
        });
        CycleIndicator::OnEnable();
    }

    bool IsOwned() const override { return !AbilityAssistant::main().is_lock_skill(); }
    bool HasLockedFace() const override { return true; }
    bool IsActive() const override { return !AbilityAssistant::main().is_skill_cooltime; }
    std::string ActiveText() const override { return Phrase("play/skill/on"); }

    Observable<float>& DurationOf(bool active_phase) const override {
        AbilityAssistant& ability = AbilityAssistant::main();
        return active_phase ? ability.skill_durationtime_observer : ability.skill_cooltime_observer;
    }

    void SwitchPhase() override {
        AbilityAssistant::main().is_skill_cooltime = IsActive();
        AfterPhaseGap([self = Ref(this)] {
            if (self) self->Refresh();
        });
    }

    void OnPhaseShown() override {
        const IRule* rule = IRule::Current();
        if (rule && rule->rir) rule->rir->ShowSkillAura(IsActive());
    }

    Field<Button> btn_skill{this, "face"};
    bool skills_changed_ = false;
};

const ComponentClass<SkillIndicator> kClass;

}  // namespace
}  // namespace ember
