/*
 * Drives a two-phase cycle and draws it. Refresh starts or resumes the present phase on the
 * schedule and restarts the countdown; when the phase runs out, the schedule calls SwitchPhase,
 * where the derived class flips its state and has Refresh called again after a short gap. The
 * state itself lives in the derived class, behind IsActive, so the countdown notices a flip by
 * asking for it.
 */
#include "game/hud/cycles/cycle_indicator.h"

#include "game/battle/effects/text_effect.h"
#include "game/core/audio_assistant.h"
#include "game/core/true_time.h"

namespace ember {
namespace {

constexpr double kPhaseGapSeconds = 0.1;
constexpr double kCountdownSeconds = 0.1;
constexpr Color kActiveChangeColor{1, 0, 0, 1};
constexpr Color kCoolingChangeColor{0, 0, 1, 1};

}  // namespace

// The schedule reads name_, which is declared before it and so is already built. SwitchPhase is
// virtual and is only called later, when a phase ends.
CycleIndicator::CycleIndicator(std::string name, ContentID content)
    : name_(std::move(name)), content_(content), schedule_(name_, [this] { SwitchPhase(); }) {}

void CycleIndicator::OnCreate() {
    gate_.Watch({.content = content_,
                 .show = [this](bool) { Refresh(); },
                 .chained = true,
                 .queues_tutorial = false});
}

void CycleIndicator::OnEnable() {
    for (const bool active_phase : {true, false}) {
        while_shown += DurationOf(active_phase).Subscribe([this, active_phase](float seconds) {
            OnDurationChanged(active_phase, seconds);
        });
    }
    gate_.UnLock(static_cast<int>(content_));
    Refresh();
}

void CycleIndicator::OnDisable() {
    HudWidget::OnDisable();
    // Stopping keeps the time already spent, so the next Refresh resumes the phase instead of
    // starting it over.
    schedule_.Stop();
}

void CycleIndicator::Refresh() {
    const bool owned = IsOwned();
    face->SetActive(gate_.IsOpen() && (owned || HasLockedFace()));
    if (!face->active()) return;
    if (!owned) {
        ShowLocked();
        return;
    }
    // A phase that already runs is left alone, so repeated calls redraw the face without
    // lengthening the phase.
    if (!schedule_.IsPlaying()) {
        schedule_.Run(DurationOf(IsActive()).value());
        OnPhaseShown();
    }
    img_active->SetActive(IsActive());
    RequiredLocalizationKeys();
    Restart(countdown_, CountDown());
}

// The wait belongs to TrueTime and not to this widget, so the action may run after the widget is
// gone and must allow for that.
void CycleIndicator::AfterPhaseGap(std::function<void()> action) {
    TrueTime::main().Start(After(Seconds(kPhaseGapSeconds), std::move(action)));
}

void CycleIndicator::ShowLocked() {
    countdown_.Stop();
    img_active->SetActive(false);
    img_cooling->fill_amount = 1;
    RequiredLocalizationKeys();
}

void CycleIndicator::RequiredLocalizationKeys() {
    if (!IsOwned() && HasLockedFace()) {
        txt_descript->set_text(Phrase(Format("play/{0}/off", name_)));
        txt_timer->set_text(Phrase("play/jump"));
        return;
    }
    txt_descript->set_text(IsActive() ? ActiveText() : Phrase(Format("play/{0}/wait", name_)));
}

void CycleIndicator::OnDurationChanged(bool active_phase, float seconds) {
    // The other phase needs nothing now, because Refresh reads its length when it starts.
    if (active_phase != IsActive()) return;
    const float change = schedule_.Refresh(seconds);
    // Also the result when no phase runs, as in the gap between two, so nothing is announced then.
    if (change == 0) return;
    if (active_phase) {
        TextEffect::Show(Phrase("parameter/3/kind_lvup", change), kActiveChangeColor, *change_anchor);
    } else {
        TextEffect::Show(ToText(change) + Phrase("UI/stat/second"), kCoolingChangeColor, *change_anchor);
    }
    const std::string sound = name_ + (active_phase ? "_on" : "_off");
    PlaySound(sound);
    PlaySound("voice_" + sound);
}

Routine CycleIndicator::CountDown() {
    const bool active = IsActive();
    const std::string suffix_key = Format(active ? "play/{0}/on_time" : "play/{0}/wait_time", name_);
    // Ends by itself once the phase flips; the next Refresh starts a new countdown with the other
    // suffix.
    while (active == IsActive()) {
        // The cover shrinks as the cooldown passes: with 10 of 40 seconds left it is 0.25.
        img_cooling->fill_amount = active ? 0 : schedule_.GetProgression();
        txt_timer->set_text(schedule_.GetTimer() + Phrase(suffix_key));
        // Remaining is 0 when nothing runs, which an override would take for the last moment of a
        // phase.
        if (schedule_.IsPlaying()) OnCountdown(schedule_.Remaining());
        co_await Seconds(kCountdownSeconds);
    }
}

}  // namespace ember
