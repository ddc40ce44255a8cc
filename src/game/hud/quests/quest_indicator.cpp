/*
 * Opens the quest page from the HUD and keeps the button's red dot. The dot is looked at on
 * enabling and when the quest table changes, and an active quest that can be collected lights it.
 * A tap starts a routine that does the daily reset first if a new day has begun, then opens the
 * page.
 */
#include "game/hud/quests/quest_indicator.h"

#include <algorithm>

#include "game/core/true_time.h"
#include "game/data/ids/content_id.h"
#include "game/hud/quests/quest_page.h"
#include "game/items/quest_assistant.h"
#include "game/items/quest_item.h"
#include "game/server/current_user.h"
#include "game/server/daily_resets.h"

namespace ember {
namespace {

const ComponentClass<QuestIndicator> kClass;

constexpr double kResetSeconds = 0.5;

bool HasCompleteQuest() {
    return std::ranges::any_of(CurrentUser::main().quest_inventory,
                               [](const QuestItem& quest) { return quest.active() && quest.collectable(); });
}

Routine RoutineOpenQuestPage(std::function<void()> on_closed) {
    if (CurrentUser& user = CurrentUser::main(); TrueTime::IsNextDay(user.last_reset_quest_tick())) {
        PlayTimeSchedule& play_time = QuestAssistant::main().schedule;
        // The schedule is stopped before the reset and starts again after the pause, so it does
        // not run across the change of day.
        play_time.Stop();
        DailyQuestReset(user, DailyQuests::all);
        co_await Seconds(kResetSeconds);
        TrueTime::Schedule(play_time);
    }
    OpenPage<QuestPage>(SafeAreaType::front_safe_area, {}, std::move(on_closed));
    Project::on_complete_tutorial.Raise();
}

}  // namespace

void QuestIndicator::OnEnable() {
    // It runs on the service, so that the play time counts again even if the HUD closes meanwhile. Closing
    // the page lets go of the dot.
    disposer += OnClick(btn_quest, [this] {
        QuestAssistant::main().Start(RoutineOpenQuestPage([self = Ref(this)] {
            // The flag is static, so it can be cleared even when the indicator has gone. The
            // refresh below lights the dot again if a reward still waits.
            enable_red_dot = false;
            if (self) self->RefreshRedDot();
        }));
    });
    disposer += CurrentUser::main().changed.Subscribe([this](const PlayerChange& change) {
        if (change.table == PlayerTable::user_quest) RefreshRedDot();
    });
    RefreshRedDot();
    gate_.Watch({.content = ContentID::quest, .show = [this](bool open) { btn_quest->SetVisible(open); }});
}

void QuestIndicator::RefreshRedDot() {
    enable_red_dot = enable_red_dot || HasCompleteQuest();
    dot_quest->SetActive(enable_red_dot);
}

}  // namespace ember
