/*
 * Starts a level by taking its rule from the pool, and tears the running one down again. The
 * states of play await Quit before StartLevel, so the rule left in session_ is back in the pool
 * before the next is emitted.
 */
#include "base/scope_guard.h"
#include "engine/animation/tween.h"
#include "engine/scene/template_registry.h"
#include "game/battle/rule/rule.h"
#include "game/core/audio_assistant.h"
#include "game/core/game_camera.h"
#include "game/core/pool_assistant.h"
#include "game/core/project.h"
#include "game/core/session.h"
#include "game/items/ability_assistant.h"
#include "game/items/buff_schedule.h"
#include "game/server/current_user.h"
#include "game/ui/loading_page.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

const ComponentClass<SessionAssistant> kClass;

constexpr double kPauseSeconds = 0.5;

}  // namespace

Task<bool> SessionAssistant::StartLevel(std::string rule_name, std::function<void(IRule&)> prepare) {
    if (quitting) co_return false;
    co_await Seconds(kPauseSeconds);
    session_.rule = PoolAssistant::main().Emit<IRule>(rule_name, *contents_folder);
    // On false no rule was emitted and nothing runs, so the caller has to find another way on.
    if (!session_.rule) co_return false;
    // Comes before the rule is shown and run, so what the caller sets is in place when Run begins.
    if (prepare) prepare(*session_.rule);
    session_.rule->SetVisible(true);
    co_await session_.rule->Run();
    co_return true;
}

Routine SessionAssistant::Quit() {
    PoolAssistant& pool = PoolAssistant::main();
    co_await WaitWithDelay([&pool] { return !pool.destroying(); });
    // Held to the end of the routine; while it is up, StartLevel refuses to start.
    const auto busy = RaiseFlag(quitting);
    session_.is_playing = false;
    // Listeners hear this while the rule is still in place.
    on_quitting.Raise();

    AbilityAssistant::main().ResetMoveSpeedBuff();
    for (BuffSchedule& buff : CurrentUser::main().buff_inventory) {
        if (buff.IsPlaying()) buff.Stop();
    }
    AudioAssistant::main().StopBGM();
    LoadingPage::Show();
    co_await pool.CollectDestroy(true);

    KillAllTweens();
    Project::ClearDelegates();
    UIAssistant::main().CloseAll();
    if (session_.rule) {
        pool.Restore(*session_.rule);
        // Cleared at once, so that session_ does not refer to a rule that is back in the pool.
        session_.rule = nullptr;
        co_await EndOfFrame();
    }
    co_await pool.Restore();
    GameCamera::main().Reset();
    co_await Seconds(kPauseSeconds);
}

}  // namespace ember
