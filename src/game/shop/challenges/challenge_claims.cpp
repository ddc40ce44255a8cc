/*
 * Finds the player's record for a challenge type and pays out its steps. The pages, the cells and
 * the main screen's dot reach the records through RecordOf, so they see a claim as soon as it has
 * changed the state. ClaimChallenge checks the step, passes its goods and its state change on as
 * one claim, and logs it once that succeeds.
 */
#include "game/shop/challenges/challenge_claims.h"

#include <algorithm>

#include "game/core/true_time.h"
#include "game/items/economy/display_reward_page.h"
#include "game/server/current_user.h"
#include "game/server/online.h"

namespace ember {

const std::vector<ChallengePassType>& ChallengeKinds() {
    static const std::vector<ChallengePassType> kinds = {
        ChallengePassType::attendance, ChallengePassType::proficiency, ChallengePassType::tierup,
        ChallengePassType::account_level};
    return kinds;
}

// Returns the player's own record, not a copy, so a change through the reference changes the
// player. Attendance leaves the switch and shares the last return, which also gives the function a
// result for a value outside the enum.
ChallengePassItem& RecordOf(ChallengePassType type) {
    CurrentUser& user = CurrentUser::main();
    switch (type) {
        case ChallengePassType::proficiency:
            return user.proficiency_pass();
        case ChallengePassType::tierup:
            return user.tierup_pass();
        case ChallengePassType::account_level:
            return user.account_level_pass();
        case ChallengePassType::attendance:
            break;
    }
    return user.attendance_pass();
}

bool HasRewardableChallenge() {
    return std::ranges::any_of(ChallengeKinds(),
                               [](ChallengePassType type) { return RecordOf(type).IsRewardAble(); });
}

bool ClaimChallenge(ChallengePassType type, int step_id) {
    ChallengePassItem& record = RecordOf(type);
    const std::vector<const ChallengePassDesign*> steps = record.designs();
    // The iterator is kept for its position as well as the step: the log counts from one, so the
    // third step, at index 2, is logged as count 3.
    const auto found = std::ranges::find(steps, step_id, &ChallengePassDesign::id);
    // A second tap finds the step paid already.
    if (found == steps.end() || record.GetState(step_id) != ChallengeState::playing ||
        !record.IsComplete(step_id)) {
        return false;
    }
    const ChallengePassDesign& step = **found;
    const auto claim = [&record, type, step_id] {
        // Attendance also notes the local time of the claim, within the same change as the state.
        if (type == ChallengePassType::attendance)
            CurrentUser::main().attendance_pass().set_last_attendance_ticks(TrueTime::NowLocal());
        record.SetState(step_id, ChallengeState::rewarded);
    };
    const ItemID reward_id{step.reward_id};
    // The state change travels as apply beside the goods, rather than being made beforehand, so a
    // claim that is refused here has not marked the step from this function.
    if (!ClaimRewards({.apply = claim,
                       .goods = {RewardItem::Goods(reward_id, step.reward_count)},
                       .records = {PlayerTable::user_challengepass}}))
        return false;
    const CurrentUser& user = CurrentUser::main();
    // Logged after the claim has succeeded, so keep_goods is the balance read after it, and a
    // refused claim leaves no entry.
    Online::FALog("log_chal_reward", {{"char_lv", user.total_rir_level()},
                                      {"account_lv", user.account_level()},
                                      {"type", static_cast<int>(type)},
                                      {"count", static_cast<int>(found - steps.begin()) + 1},
                                      {"goods_id", step.reward_id},
                                      {"get_goods", step.reward_count},
                                      {"keep_goods", CurrentUser::main()[reward_id]}});
    return true;
}

}  // namespace ember
