/*
 * Turns merge results into lines for the shared reward page. Show leaves them with the controller,
 * and Setup copies them into its `result`.
 */
#include "game/equipment/merge_all/decompose_reward.h"

namespace ember {
namespace {

RewardType TypeOf(const Gear& gear) {
    switch (gear.slot) {
        case GearSlot::ring:
            return RewardType::ring;
        case GearSlot::pendant:
            return RewardType::pendant;
        default:
            return RewardType::weapon;
    }
}

}  // namespace

Ref<RewardPage> DecomposeRewardController::Show(const std::vector<MergeResult>& results) {
    Rewards lines;
    for (const MergeResult& result : results) {
        // Only the piece made and its number go on; the sources are dropped here.
        lines.push_back({result.into.id, static_cast<double>(result.copies), TypeOf(result.into)});
    }
    // The lambda owns the lines, so it does not depend on the caller's `results`.
    return OpenWith<RewardPage, DecomposeRewardController>(
        SafeAreaType::front_safe_area,
        [lines = std::move(lines)](RewardPage&) { Resolve<DecomposeRewardController>().rewards = lines; });
}

Routine DecomposeRewardController::Setup() {
    // Copied, since the next merge refills `rewards` while this page may still be showing.
    result = Rewards(rewards);
    co_await NextFrame();
}

}  // namespace ember
