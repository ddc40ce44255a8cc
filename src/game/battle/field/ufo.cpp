/*
 * Flies a saucer beside a target and pays a drawn reward for a tap, or unasked to owners of
 * auto_ufo. Play starts one of two routines, and a tap replaces the waiting one with TapReward.
 * The routines only change the distance, and OnLateUpdate does the gliding. Each path ends in
 * OnKill, which gives the saucer back to the pool.
 */
#include "game/battle/field/ufo.h"

#include "engine/scene/template_registry.h"
#include "engine/scene/time.h"
#include "game/core/audio_assistant.h"
#include "game/core/game_camera.h"
#include "game/core/pool_assistant.h"
#include "game/core/session.h"
#include "game/data/rows/reward_rows.h"
#include "game/items/quest_assistant.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/shop/entry.h"
#include "game/ui/page.h"

namespace ember {
namespace {

const ComponentClass<UFO> kClass;

constexpr double kWaitingDistance = 2;
constexpr double kLeavingDistance = -5;
constexpr double kGlideSeconds = 1;
constexpr double kSmoothing = 5;

Task<std::optional<Row>> DrawReward() {
    const auto rows = co_await BackEndAssistant::main().GetProbability("sp_reward_get", 1);
    // A failed request and an empty answer both count as no reward.
    if (!rows || rows->empty()) co_return std::nullopt;
    co_return rows->front();
}

// Only a saucer that paid counts: its pop-up opened, or it collected a line by itself.
void CountForQuests() {
    QuestAssistant::Refresh(1, {QuestID::touch_ufo, QuestID::achive_touch_ufo});
}

}  // namespace

void UFO::Play(Object& target, double seconds) {
    target_ = target;
    distance_ = kWaitingDistance;
    // For an owner the tap counts as done already, so OnClick can't draw a second reward.
    click_ = CurrentUser::main()[ItemID::auto_ufo] > 0;
    SetVisible(true);
    animator_->Play("move");
    PlaySound("ufo_on");
    departure_ = Start(click_ ? CollectByItself() : Depart(seconds));
}

void UFO::OnClick() {
    // The exchange lets only the first tap through, even while the reward is still being fetched.
    if (!visible() || std::exchange(click_, true)) return;
    // Otherwise the departure would return the saucer to the pool while its reward is being
    // fetched or its pop-up is open.
    departure_.Stop();
    // Calls back a saucer that was tapped while it was gliding away.
    distance_ = kWaitingDistance;
    Start(TapReward());
}

void UFO::OnKill() {
    PoolAssistant::main().Restore(*this);
}

void UFO::OnLateUpdate() {
    if (!target_ || !Session::current().is_playing) return;
    const double target_x = target_->WorldPosition().x;
    const double place = target_x + distance_ * GameCamera::main().ratio();
    object().position.x = Lerp(object().position.x, place, kSmoothing * Time::kFixedDelta);
    object().scale.x = target_x > 0 ? -1 : 1;
}

Routine UFO::Depart(double seconds) {
    co_await Seconds(seconds);
    // Only the goal moves; OnLateUpdate glides there during the second that follows.
    distance_ = kLeavingDistance;
    co_await Seconds(kGlideSeconds);
    OnKill();
}

Routine UFO::TapReward() {
    animator_->Play("hit");
    PlaySound("ufo_touch");
    const std::optional<Row> drawn = co_await DrawReward();
    Ref<Page> pop_up;
    // Whatever goes wrong, it must leave: no other saucer comes while it stays.
    if (drawn && Guarded("the saucer's reward", [&] { pop_up = OpenSpecialReward(*drawn); })) {
        // Without a page the saucer still leaves, but the quests don't count it.
        if (pop_up) CountForQuests();
        co_await UntilClosed(pop_up);
        OnKill();
    } else {
        co_await Depart(0);
    }
}

Routine UFO::CollectByItself() {
    const std::optional<Row> drawn = co_await DrawReward();
    // The reward is collected before the clip, so the waits below only time the show.
    if (drawn && Guarded("the saucer's reward", [&] { CollectSpecialReward(*drawn); })) {
        CountForQuests();
        co_await Seconds(0.5);
        animator_->Play("hit_auto");
        co_await Seconds(0.4);
        PlaySound("ufo_touch");
        co_await Seconds(0.7);
    }
    // Reached without a reward as well, so that the saucer isn't left on the field.
    OnKill();
}

}  // namespace ember
