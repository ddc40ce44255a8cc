/*
 * Compares a snapshot of the player with the one from the frame before and turns the differences
 * into a record of progress. Advance drives it: it moves the clock, takes the new snapshot, notes
 * milestones, measures the gaps without news, then stores a sample when one is due. NoteRuns adds
 * the special modes' runs, which the snapshot does not read, and ToJson reports what has gathered
 * so far. Times are seconds summed from what Advance is given.
 */
#include "tools/playtest/autoplay/timeline.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/battle/rule/rule.h"
#include "game/gacha/gacha_track.h"
#include "game/items/accessory_item.h"
#include "game/items/art_item.h"
#include "game/items/gacha_item.h"
#include "game/items/skill_item.h"
#include "game/items/tier_items.h"
#include "game/items/weapon_item.h"
#include "game/items/workout_item.h"
#include "game/server/current_user.h"

namespace ember::playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kSampledMinutes[] = {1, 2, 5, 10, 20, 30, 45};

// Past the table the samples are hourly: index 6 gives 45, index 7 gives 60 * (7 - 7 + 1) = 60,
// and index 8 gives 120.
int SampledMinute(size_t index) {
    if (index < std::size(kSampledMinutes)) return kSampledMinutes[index];
    return 60 * static_cast<int>(index - std::size(kSampledMinutes) + 1);
}

Json Worn(const WeaponItem& weapon) {
    return {{"id", weapon.id}, {"level", weapon.level()}};
}

}  // namespace

Timeline::Standing Timeline::Standing::OfPlayer() {
    const CurrentUser& user = CurrentUser::main();
    Standing standing{.stage = user.real_stage(), .level = user.rir_level()};
    for (const WeaponItem& weapon : user.weapon_inventory) {
        standing.items += weapon.retention();
        // Counts the levels above the first, so a weapon at level 1 adds nothing.
        standing.weapon_levels += weapon.level() - 1;
        standing.limit_breaks += weapon.maxup();
    }
    for (const AccessoryItem& accessory : user.accessory_inventory) standing.items += accessory.retention();
    for (const GachaTrack& track : GachaTrack::All())
        standing.summons += static_cast<int>(track.item().exp());
    standing.core = user.core_level() + user.core_maxup_level();
    for (const SkillItem& skill : user.skill_inventory) standing.skills += skill.level();
    for (const WorkoutItem& workout : user.workout_inventory) standing.workouts += workout.level();
    for (const TierupAbilityItem& ability : user.tier_ability) standing.tier_abilities += ability.level();
    standing.tier = user.tier().grade();
    for (const ArtItem& art : user.art_inventory) standing.arts += art.level();
    for (const auto& [part, owned] : user.parts_inventory()) standing.parts += owned ? 1 : 0;
    // Needs at least one part, so an empty inventory does not pass for a whole mech.
    standing.mech = standing.parts > 0 && user.OwnsEveryPart();
    return standing;
}

// What the player already has is the baseline, so only growth after this point counts as a
// milestone or news.
Timeline::Timeline() : standing_(Standing::OfPlayer()) {}

void Timeline::Advance(double seconds) {
    now_ += seconds;
    const Standing before = std::exchange(standing_, Standing::OfPlayer());
    // OfPlayer leaves `runs` at 0, so the count is carried over by hand; without this each frame
    // would wipe what NoteRuns added.
    standing_.runs = before.runs;
    const IRule* rule = IRule::Current();
    NoteFirst("level_up", standing_.level > before.level);
    NoteFirst("boss", rule && rule->boss);
    NoteFirst("summon", standing_.summons > before.summons);
    NoteFirst("weapon_level", standing_.weapon_levels > before.weapon_levels);
    NoteFirst("limit_break", standing_.limit_breaks > before.limit_breaks);
    NoteFirst("lost_boss", rule && rule->mode() == RuleMode::lose);
    NoteFirst("core", standing_.core > before.core);
    NoteFirst("skill", standing_.skills > before.skills);
    NoteFirst("workout", standing_.workouts > before.workouts);
    NoteFirst("tier_ability", standing_.tier_abilities > before.tier_abilities);
    NoteFirst("tier", standing_.tier > before.tier);
    NoteFirst("art", standing_.arts > before.arts);
    NoteFirst("mech_part", standing_.parts > before.parts);
    NoteFirst("mech", standing_.mech && !before.mech);

    // The gaps are measured before the news below resets their start, so the frame that ends a
    // lull still counts it: news at 100 and next at 160 gives 60. A gap still open at the end
    // counts too.
    longest_lull_ = std::max(longest_lull_, now_ - last_news_);
    longest_stage_ = std::max(longest_stage_, now_ - last_stage_);
    // A new stage ends both gaps, while a new level or item ends only the lull.
    if (standing_.stage > before.stage) last_stage_ = last_news_ = now_;
    if (standing_.level > before.level || standing_.items > before.items) last_news_ = now_;

    // The number of samples stored is also the index of the next one due. One call stores one
    // sample at most, so after a long step the overdue ones follow on later calls.
    const int minute = SampledMinute(by_minute_.size());
    if (now_ >= 60 * minute) by_minute_.emplace_back(minute, standing_);
}

void Timeline::NoteRuns(const std::string& mode, int runs) {
    NoteFirst(mode, runs > 0);
    standing_.runs += runs;
}

void Timeline::NoteFirst(const std::string& milestone, bool happened) {
    // emplace leaves an existing entry alone, so the earliest time stays.
    if (happened) firsts_.emplace(milestone, now_);
}

std::string Timeline::ToJson() const {
    const auto describe = [](long minute, const Standing& standing) {
        return Json{{"minute", minute},
                    {"stage", standing.stage},
                    {"level", standing.level},
                    {"items", standing.items},
                    {"summons", standing.summons},
                    {"limit_breaks", standing.limit_breaks},
                    {"runs", standing.runs},
                    {"core", standing.core},
                    {"skills", standing.skills},
                    {"workouts", standing.workouts},
                    {"tier", standing.tier},
                    {"arts", standing.arts}};
    };
    // The lulls and first times are written in whole seconds, but the end is in rounded minutes:
    // 100 seconds gives minute 2.
    Json json{{"first", Json::object()},
              {"longest_lull", std::lround(longest_lull_)},
              {"longest_stage", std::lround(longest_stage_)},
              {"progress", Json::array()},
              {"end", describe(std::lround(now_ / 60), standing_)}};
    for (const auto& [milestone, time] : firsts_) json["first"][milestone] = std::lround(time);
    for (const auto& [minute, standing] : by_minute_) json["progress"].push_back(describe(minute, standing));

    CurrentUser& user = CurrentUser::main();
    json["weapons"] = {Worn(user[user.left_weapon_id()]), Worn(user[user.right_weapon_id()])};
    for (const auto& [item, amount] : user.amounts()) {
        // "goods" appears only once some amount is above zero, and a fraction such as 0.5 is
        // written as 0.
        if (amount > 0) json["goods"][NameOf(item)] = std::floor(amount);
    }
    return json.dump();
}

}  // namespace ember::playtest
