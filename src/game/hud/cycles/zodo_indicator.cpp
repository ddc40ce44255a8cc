/*
 * Supplies the shared cycle with the mech's state, lengths and texts, all taken from
 * AbilityAssistant. The switch of a phase travels through ItemCounter's event, to which this
 * widget listens while it is shown, and which brings it back to Refresh.
 */
#include "game/battle/rule/rule.h"
#include "game/data/ids/content_id.h"
#include "game/hud/cycles/cycle_indicator.h"
#include "game/hud/entry.h"
#include "game/items/ability_assistant.h"
#include "game/social/entry.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

// The mech, whose parts combine for a while and fall apart again once the player owns them all.
class ZodoIndicator final : public CycleIndicator {
public:
    ZodoIndicator() : CycleIndicator("zodo", ContentID::zodo_indicator) {}

private:
    void OnEnable() override {
        while_shown += ItemCounter::refresh_zodo_indicator.Subscribe([this] { Refresh(); });
        while_shown += ItemCounter::refresh_zodo_skill_up.Subscribe([this] { Refresh(); });
        while_shown += btn_zodo->clicked.Subscribe([] {
            CloseChat();
            SwitchMainTab(MainTab::zodo);
        });
        CycleIndicator::OnEnable();
    }

    bool IsOwned() const override { return AbilityAssistant::main().zodo_unlock(); }
    bool HasLockedFace() const override { return true; }
    bool IsActive() const override { return AbilityAssistant::main().is_zodo_combine; }

    std::string ActiveText() const override {
        // The cast comes before the division so that the fraction is kept: 1250 gives 12.5.
        return Phrase("play/zodo/on",
                      static_cast<float>(AbilityAssistant::main().RirZAttackProbability()) / 100);
    }

    Observable<float>& DurationOf(bool active_phase) const override {
        AbilityAssistant& ability = AbilityAssistant::main();
        return active_phase ? ability.zodo_combinetime_observer : ability.zodo_cooltime_observer;
    }

    void SwitchPhase() override {
        // The flag flips at once, which ends the running countdown, while the events wait for the
        // gap. Their action captures nothing of this widget, so it can still run when the HUD is
        // gone.
        AbilityAssistant::main().is_zodo_combine = !IsActive();
        AfterPhaseGap([] {
            ItemCounter::refresh_zodo_indicator.Raise();
            Project::on_swap_zodo.Raise(false);
        });
    }

    void OnCountdown(Ticks remaining) override {
        IRule* rule = IRule::Current();
        // Marks the last second of either phase for the fight. The countdown comes by every 0.1
        // seconds, so the flag is set repeatedly until the phase ends.
        if (rule && remaining <= kTicksPerSecond) rule->swapping_zodo = true;
    }

    Field<Button> btn_zodo{this, "face"};
};

const ComponentClass<ZodoIndicator> kClass;

}  // namespace
}  // namespace ember
