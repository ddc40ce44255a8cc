/*
 * Plays the boss banner as one routine: the appear clip, a pause, the boss event and the disappear
 * clip. The effect is complete once that routine stops running.
 */
#include "game/battle/effects/boss_alarm_effect.h"

#include "engine/scene/template_registry.h"
#include "game/core/atlas_assistant.h"
#include "game/core/pool_assistant.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

const ComponentClass<BossAlarmEffect> kClass;

}  // namespace

void BossAlarmEffect::Show(Monster& boss) {
    Object& layer = UIAssistant::main().LayerOf(SafeAreaType::none_safe_area);
    auto* alarm = PoolAssistant::main().Emit<BossAlarmEffect>("BossAlarm", layer);
    if (!alarm) return;
    alarm->boss_ = boss;
    alarm->img_mon->set_sprite(AtlasAssistant::GetThumbnail("Bossalarm_" + boss.object().name));
    alarm->Play();
}

Routine BossAlarmEffect::Alarm() {
    const auto clip_ended = [this] { return !IsClipPlaying(); };
    PlayClip("appear");
    co_await Until(clip_ended);
    co_await Seconds(0.5);
    // The boss may have died during the clip and the half-second pause, so it is checked only now.
    if (IsAlive(boss_.get())) Project::on_appear_boss.Raise();
    PlayClip("disappear");
    co_await Until(clip_ended);
}

}  // namespace ember
