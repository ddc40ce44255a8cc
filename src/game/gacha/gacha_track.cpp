/*
 * Holds the constant table of summon tracks and answers questions about one of them. A row keeps
 * pointers to members instead of objects, so item() and IsRare() look up the player's progress and
 * the odds at the time of the call.
 */
#include "game/gacha/gacha_track.h"

#include "game/data/chart_assistant.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

constexpr double kRarePercent = 10;

// GachaTrack::Of() uses the category's number as an index into this table, so the rows must stay
// in the order of the GachaCategory values.
constexpr GachaTrack kTracks[] = {
    {.category = GachaCategory::weapon,
     .progress = &PlayerGacha::weapon_gacha_item,
     .odds = &Charts::weapon_gacha_probability_ui,
     .ticket = ItemID::weapon_gacha,
     .error_key = "UI/gacha/weapon/error",
     .gacha_cash_100_price = 9000,
     .cash_per_missing_ticket_of_100 = 90,
     .extra_ads_count = 10,
     .logs_level_rewards = true},
    {.category = GachaCategory::maxup,
     .progress = &PlayerGacha::maxup_gacha_item,
     .odds = &Charts::maxup_gacha_probability_ui,
     .ticket = ItemID::maxup_gacha,
     .error_key = "UI/gacha/weapon/error",
     .box_id = 3,
     .logs_level_rewards = true},
    {.category = GachaCategory::ring,
     .progress = &PlayerGacha::ring_gacha_item,
     .odds = &Charts::ring_gacha_probability_ui,
     .ticket = ItemID::ring_gacha,
     .error_key = "UI/gacha/ring/error",
     .gacha_cash_100_price = 9000,
     .extra_ads_count = 10,
     .box_id = 1},
    {.category = GachaCategory::pendant,
     .progress = &PlayerGacha::pendant_gacha_item,
     .odds = &Charts::pendant_gacha_probability_ui,
     .ticket = ItemID::pendant_gacha,
     .error_key = "UI/gacha/neck/error",
     .gacha_cash_100_price = 9000,
     .extra_ads_count = 10,
     .box_id = 2},
};

}  // namespace

std::span<const GachaTrack> GachaTrack::All() {
    return kTracks;
}

GachaItem& GachaTrack::item() const {
    return *(CurrentUser::main().*progress)();
}

bool GachaTrack::HasSomethingToTake() const {
    return !item().schedule().IsPlaying() || item().enable_core_gacha() || item().next_reward();
}

// Adds up the chances of this grade and those above it at the present level. Rows of 6 and 3
// percent make 9 and count as rare, while a sum of exactly 10 does not. A grade without rows sums
// to 0, which is rare too.
bool GachaTrack::IsRare(int grade) const {
    const int level = item().level();
    double percent = 0;
    for (const GachaProbabilityUIDesign& line : ChartAssistant::main().*odds) {
        if (line.level == level && line.grade >= grade) percent += line.percent;
    }
    return percent < kRarePercent;
}

}  // namespace ember
