/*
 * Fills the parts of a mode's HUD and result page that the modes share. When the lines are enabled
 * they show at once whether skills and the mech take part, then a routine waits for the running
 * rule to reach its fight and copies the rule's clock into the text until play ends.
 */
#include "game/modes/common/mode_hud.h"

#include "engine/scene/template_registry.h"
#include "game/core/localization_assistant.h"
#include "game/core/session.h"
#include "game/items/ability_assistant.h"
#include "game/modes/common/mode_rule.h"

namespace ember {
namespace {

const ComponentClass<ModeHudLines> kLines;
const ComponentClass<ModeResultFrame> kFrame;

constexpr double kTimerStep = 0.5;

}  // namespace

void ModeHudLines::OnEnable() {
    const AbilityAssistant& ability = AbilityAssistant::main();
    const bool skills_locked = ability.is_lock_skill();
    img_diable_skill->SetActive(skills_locked);
    txt_skill_descript->set_text(Phrase(skills_locked ? "play/skill/off" : "play/skill/on"));
    const bool mech = ability.zodo_unlock();
    img_diable_zodo->SetActive(!mech);
    // Dividing by 100.0 keeps the fraction: a value of 250 reaches the phrase as 2.5.
    txt_zodo_descript->set_text(mech ? Phrase("play/zodo/on", ability.RirZAttackProbability() / 100.0)
                                     : Phrase("play/zodo/off"));
    txt_time->set_text("-:-");
    Start(RefreshTimer());
}

Routine ModeHudLines::RefreshTimer() {
    // The clock starts once the run has loaded.
    co_await Until([] {
        const ModeRule* mode = CurrentMode();
        return mode && mode->mode() == RuleMode::wait;
    });
    while (Session::current().is_playing) {
        // Looked up again at each step, so no pointer to the rule is held across the half-second
        // wait.
        if (const ModeRule* mode = CurrentMode()) txt_time->set_text(mode->clock().GetTimer());
        co_await Seconds(kTimerStep);
    }
}

void ModeResultFrame::Show(bool won, const std::string& banner, bool banner_when_lost) {
    img_win_bg->SetActive(won);
    img_lose_bg->SetActive(!won);
    img_result->SetSprite(LocalizedSprite(banner));
    img_result->SetVisible(won || banner_when_lost);
    ef_confetti->SetActive(won);
}

}  // namespace ember
