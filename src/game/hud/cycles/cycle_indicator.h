#pragma once

#include <string>

#include "game/hud/cycles/phase_schedule.h"
#include "game/hud/widgets/hud_widget.h"
#include "game/ui/unlock_gate.h"

namespace ember {

// Runs and shows something that is active and cools down in turn, for as long as the HUD is up. Until the
// player has that thing it stays hidden, or shows its locked face if it has one. Nothing of it is saved.
class CycleIndicator : public HudWidget, public ILocalized {
protected:
    // `name` is part of its phrases' keys and its sounds' names.
    CycleIndicator(std::string name, ContentID content);

    virtual bool IsOwned() const = 0;
    // Whether it shows, while the player does not have the thing yet, a face that says how to get it.
    virtual bool HasLockedFace() const { return false; }
    virtual bool IsActive() const = 0;
    // Changes to the other phase, and a moment later tells the fight. The HUD may be gone by then.
    virtual void SwitchPhase() = 0;
    virtual Observable<float>& DurationOf(bool active_phase) const = 0;
    virtual std::string ActiveText() const = 0;
    // A phase has been started or resumed.
    virtual void OnPhaseShown() {}
    virtual void OnCountdown(Ticks /*remaining*/) {}

    // An override calls this form too.
    void OnEnable() override;
    // Starts the present phase unless it runs, and shows it.
    void Refresh();
    // Runs `action` after the pause between two phases.
    static void AfterPhaseGap(std::function<void()> action);

private:
    void OnCreate() override;
    void OnDisable() override;
    void RequiredLocalizationKeys() override;
    void ShowLocked();
    void OnDurationChanged(bool active_phase, float seconds);
    Routine CountDown();

    const std::string name_;
    const ContentID content_;
    Field<Object> face{this, "face"};
    Field<Object> img_active{this, "img_active"};
    Field<Image> img_cooling{this, "img_cooling"};
    Field<Object> change_anchor{this, "change"};
    Field<Text> txt_descript{this, "txt_descript"};
    Field<Text> txt_timer{this, "txt_timer"};
    PhaseSchedule schedule_;
    UnlockGate gate_;
    RoutineHandle countdown_;
};

}  // namespace ember
