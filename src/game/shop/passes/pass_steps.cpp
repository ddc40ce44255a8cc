/*
 * Finds the steps of a pass, measures the player's progress against them and tells which can be
 * claimed. The kinds of pass share the PassItem interface though their records lie in separate
 * inventories, so StepsOf gathers pointers to them and the other functions work on those. The
 * pointers lead to the user's own records, so a flag set through one changes the user's data.
 */
#include "game/shop/passes/pass_steps.h"

#include <algorithm>

#include "base/format.h"
#include "game/core/localization_assistant.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

template <class Step>
void Collect(RecordMap<int, Step>& records, PassType type, std::vector<PassItem*>& steps) {
    // The two chapter passes share one inventory, and the design's group, which equals the
    // PassType value, tells them apart.
    for (Step& step : records) {
        if (step.design().group == static_cast<int>(type)) steps.push_back(&step);
    }
}

}  // namespace

const std::vector<PassKind>& PassKinds() {
    // The page takes a tab's index as an index into this table, so moving a row changes which pass
    // a tab shows.
    static const std::vector<PassKind> kinds = {
        {PassType::chapter_pass_01, PlayerTable::user_stagepass, false},
        {PassType::chapter_pass_02, PlayerTable::user_stagepass, false},
        {PassType::play_time, PlayerTable::user_playtimepass, true},
        {PassType::kill_count, PlayerTable::user_killcountpass, true},
    };
    return kinds;
}

const PassKind& KindOf(PassType type) {
    const auto& kinds = PassKinds();
    const auto found = std::ranges::find(kinds, type, &PassKind::type);
    // A type without a row falls back to the first kind, which is not daily.
    return found == kinds.end() ? kinds.front() : *found;
}

std::vector<PassItem*> StepsOf(PassType type) {
    CurrentUser& user = CurrentUser::main();
    std::vector<PassItem*> steps;
    switch (type) {
        case PassType::chapter_pass_01:
        case PassType::chapter_pass_02:
            Collect(user.chapter_pass_inventory, type, steps);
            break;
        case PassType::play_time:
            Collect(user.playtime_pass_inventory, type, steps);
            break;
        case PassType::kill_count:
            Collect(user.killcount_pass_inventory, type, steps);
            break;
    }
    return steps;
}

PassItem* FindStep(PassType type, int id) {
    for (PassItem* step : StepsOf(type)) {
        if (step->id == id) return step;
    }
    return nullptr;
}

DailyPassItem* AdsTrackOf(PassItem& step) {
    // Whether the record is a DailyPassItem decides this, not the daily column of PassKinds.
    return dynamic_cast<DailyPassItem*>(&step);
}

int ProgressOf(PassType type) {
    switch (type) {
        case PassType::chapter_pass_01:
        case PassType::chapter_pass_02:
            return CurrentUser::main().real_chapter();
        case PassType::play_time:
            // The division drops the unfinished minute: 10 minutes 59 seconds give 10. No recorded
            // time counts as 0.
            return static_cast<int>(CurrentUser::main().daily_play_time().value_or(0) / kTicksPerMinute);
        case PassType::kill_count:
            // The count is 64 bits wide, so it is capped before the cast, which could otherwise
            // turn a huge count negative and close every step.
            return static_cast<int>(
                std::min<int64_t>(CurrentUser::main().daily_kill_monster_count(), INT32_MAX));
    }
    return 0;
}

bool IsClaimable(PassItem& step, PassType type, int progress) {
    if (!IsOpen(step, progress)) return false;
    const DailyPassItem* ads = AdsTrackOf(step);
    // The advertisement clause need not ask for the free reward first: while that is untaken, the
    // first clause already holds. The premium reward counts only for a pass that has been bought.
    return !step.free_rewarded() || (ads && !ads->ads_rewarded()) ||
           (CurrentUser::main()[type] && !step.cash_rewarded());
}

bool HasClaimableStep(PassType type) {
    // Measured once and used for all the steps.
    const int progress = ProgressOf(type);
    return std::ranges::any_of(StepsOf(type),
                               [&](PassItem* step) { return IsClaimable(*step, type, progress); });
}

std::string StageLine(PassType type, const PassItem& step, int progress) {
    const int m = step.design().mission_value;
    if (KindOf(type).daily) return Phrase(Format("pass/{0}/mission", static_cast<int>(type)), m);
    const std::string world = Phrase(Format("world/{0}/name", CurrentUser::GetWorld(m)));
    const std::string chapter = Phrase(Format("chapter/{0}/name", m));
    // With m at 12, progress 13 reads as complete, 12 adds the line for the current chapter, and
    // 11 shows only the names. At 12 the step is still closed, since IsOpen needs progress above
    // m.
    if (progress > m) return Format("{0}\n{1}", world, Phrase("UI/pass/chapter_complete", chapter));
    if (progress == m) return Format("{0}\n{1}\n{2}", world, chapter, Phrase("UI/stage_list/stage_btn_on"));
    return Format("{0}\n{1}", world, chapter);
}

}  // namespace ember
