/*
 * Loads and claims the chapter rewards, and moves the player between the chapters reached so far.
 * The claimed flags live on CurrentUser: LoadChapterRewards fills them and the claim functions
 * read and set them. MoveToChapter writes the chosen position to the device state before it starts
 * the main stage.
 */
#include "game/hud/travel/chapter_travel.h"

#include "game/core/util/utility.h"
#include "game/data/chart_assistant.h"
#include "game/items/economy/display_reward_page.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

// Stage numbers run on across chapters. With 10, 20 and 30 stages, chapter 3 starts at 1 + 10 + 20
// = 31, and chapter 1 at 1. This relies on the table's rows being in chapter order.
int FirstStageOf(int chapter_id) {
    int stage = 1;
    int chapters_before = chapter_id - 1;
    for (const StageSettingDesign& row : ChartAssistant::main().stage_setting) {
        if (chapters_before-- <= 0) break;
        stage += row.stage_count;
    }
    return stage;
}

}  // namespace

Routine LoadChapterRewards() {
    if (CurrentUser::main().chapter_rewards_read()) co_return;
    const StoredRow row = co_await BackEndAssistant::main().GetMyData(PlayerTable::user_chapter);
    CurrentUser& user = CurrentUser::main();
    // Each chapter starts as unclaimed, so one without a stored column still has a flag.
    for (const StageChapterDesign& chapter : ChartAssistant::main().stage_chapter)
        user.set_chapter_reward(chapter.id, false);
    row.ForEachId("cr_", [&user](int chapter_id, const TypedColumn& column) {
        if (!ChartAssistant::main().stage_chapter.Contains(chapter_id))
            throw BadColumn("there is no such chapter");
        user.set_chapter_reward(chapter_id, column.Flag());
    });
    user.Unqueue(row.reading(), PlayerTable::user_chapter);
}

bool IsChapterRewardClaimed(int chapter_id) {
    return CurrentUser::main().chapter_reward(chapter_id);
}

bool CanClaimChapterReward(int chapter_id) {
    return chapter_id < CurrentUser::main().real_chapter() && !IsChapterRewardClaimed(chapter_id);
}

void ClaimChapterReward(const StageChapterDesign& chapter) {
    if (!CanClaimChapterReward(chapter.id)) return;
    ClaimRewards({.apply = [id = chapter.id] { CurrentUser::main().set_chapter_reward(id, true); },
                  .goods = {RewardItem::Goods(chapter.reward_id, chapter.reward_count)},
                  .records = {PlayerTable::user_chapter}});
}

void MoveToChapter(int chapter_id) {
    CurrentUser& user = CurrentUser::main();
    if (!ChartAssistant::main().stage_chapter.Contains(chapter_id) || chapter_id > user.real_chapter())
        return;
    // Going to the furthest chapter ends the visit and leaves the fake position as it was; an
    // earlier chapter starts at its first stage, round 1.
    user.device.is_move_chapter = chapter_id != user.real_chapter();
    if (user.device.is_move_chapter) {
        user.device.fake_round = 1;
        user.device.fake_stage = FirstStageOf(chapter_id);
    }
    user.device.is_boss = true;
    // The state selects the chapter's row, once the running fight has been paid by its own.
    Project::RunMainStage();
}

}  // namespace ember
