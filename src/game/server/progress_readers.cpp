/*
 * Turns the stored rows of the quests, passes, shop, gacha and dungeons into the user's records.
 * Where records belong to a data table, the reader clears them, makes a blank one per design and
 * then lays the stored columns over them, so the data tables must be loaded first. The setters
 * used for this also queue what they set, so each reader unqueues its table once the row is in.
 * Resets and restarts come after that step, because their changes are new to the service and must
 * stay queued.
 */
#include "game/server/progress_readers.h"

#include <algorithm>

#include "base/log.h"
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/pass_type.h"
#include "game/items/challenge_pass_item.h"
#include "game/items/economy/change.h"
#include "game/items/gacha_item.h"
#include "game/items/mode_statistics.h"
#include "game/items/newbie_item.h"
#include "game/items/pass_item.h"
#include "game/items/quest_item.h"
#include "game/items/shop_item.h"
#include "game/server/current_user.h"
#include "game/server/daily_resets.h"
#include "game/server/stored_row.h"

namespace ember {
namespace {

// Records exist only for the rows of a data table; a column never makes one.
template <class Key, class Record>
Record& Known(const RecordMap<Key, Record>& records, int id) {
    Record* record = records.Find(static_cast<Key>(id));
    // Thrown instead of returning null, so a lambda that reads a column can use the result
    // directly.
    if (!record) throw BadColumn("no data table has this id");
    return *record;
}

// A table that has never been reset counts as reset yesterday.
Ticks ResetTime(const Row& row) {
    // One day back lies on an earlier local day, so a daily reset that checks this time finds
    // itself due.
    Ticks time = TrueTime::NowLocal() - kTicksPerDay;
    row.Read("reset_time", [&](const TypedColumn& value) { time = value.Long(); });
    return time;
}

// Passes and shop products share the numbering of the "s_" columns, but their values have
// different forms. ReadShop uses this to choose how to read each one.
bool IsPass(int shop_id) {
    return std::ranges::count(EnumNames(PassType{}), PassType{shop_id}, &EnumName<PassType>::value) > 0;
}

// Makes the blank steps of one pass: the pass list gives the product's group, and only designs of
// that group get a step. If the pass has no row there, no step is made, and a stored column for
// one is then refused by Known.
template <class Step>
void AddSteps(RecordMap<int, Step>& steps, PassType pass, const ChartTable<PassDesign>& table) {
    const PassListDesign* product = ChartAssistant::main().pass_list.Find(pass);
    if (!product) return LogError("Table pass has no row for {}", NameOf(pass));
    for (const PassDesign& design : table) {
        // GetOrCreate leaves a step alone that an earlier call has made, which matters when one
        // map is filled for several passes.
        if (design.group == product->stage_pass_group) steps.GetOrCreate(design.id, design.id);
    }
}

// Shared by the two daily passes. The steps have to exist before the columns are read, since Known
// does not create them. A column p_7 with the fields 1, 0 and 1 marks the free and the
// advertisement reward of step 7 as taken and the paid one as open.
template <class Step>
void ReadDailySteps(RecordMap<int, Step>& steps, PassType pass, const ChartTable<PassDesign>& table,
                    const StoredRow& row) {
    steps.Clear(row.reading());
    AddSteps(steps, pass, table);
    row.ForEachId("p_", [&](int id, const TypedColumn& value) {
        const std::vector<TypedColumn> flags = value.Split(3);
        // All three flags are read before the step is looked up and changed, so a failure in one
        // of them cannot leave the step half set.
        const bool free = flags[0].Flag();
        const bool cash = flags[1].Flag();
        const bool ads = flags[2].Flag();
        Step& step = Known(steps, id);
        step.set_free_rewarded(free);
        step.set_cash_rewarded(cash);
        step.set_ads_rewarded(ads);
    });
}

bool ReadChallenge(ChallengePassItem& challenge, const StoredRow& row) {
    // Without a stored column the challenge stays blank, rather than keeping the states of an
    // earlier load.
    challenge.Reset();
    return row.Read(NameOf(challenge.type),
                    [&](const TypedColumn& states) { challenge.Deserialize(row.reading(), states); });
}

// Whether the row holds the ladder's states.
bool ReadAttendance(AttendanceChallengePassItem& attendance, const StoredRow& row) {
    // Only the states decide the result; the attendance time below may be present or absent
    // without changing it.
    const bool has_states = ReadChallenge(attendance, row);
    row.Read("last_attendance_ticks",
             [&](const TypedColumn& value) { attendance.set_last_attendance_ticks(value.Long()); });
    return has_states;
}

}  // namespace

void ReadQuests(CurrentUser& user, const StoredRow& row) {
    row.Read("newbie",
             [&](const TypedColumn& value) { user.newbie_item().Deserialize(row.reading(), value); });
    user.set_last_reset_quest_tick(ResetTime(row));

    // Both loops below use the subscript only to create the quest of that type, which the stored
    // columns then need to find through Known.
    user.quest_inventory.Clear(row.reading());
    const auto& missions = ChartAssistant::main().mission;
    for (const MissionDesign& design : missions) {
        if (design.kind == MissionDesign::kDaily) user[QuestID{design.type}];
    }
    for (const MissionDesign& design : missions) {
        // The levels of an achievement share one type and so one quest. Taking level 1 alone
        // visits each such type once: levels 1 to 3 of type 5 make a single quest.
        if (design.kind == MissionDesign::kAchievement && design.level == 1) user[QuestID{design.type}];
    }
    row.ForEachId("q_", [&](int id, const TypedColumn& value) {
        Known(user.quest_inventory, id).Deserialize(row.reading(), value);
    });
    user.Unqueue(row.reading(), PlayerTable::user_quest);
}

void ReadChapterPass(CurrentUser& user, const StoredRow& row) {
    user.chapter_pass_inventory.Clear(row.reading());
    // All passes go into one map. A pass whose group does not occur in the stage_pass table simply
    // adds no steps.
    for (const auto& [pass, name] : EnumNames(PassType{})) {
        AddSteps(user.chapter_pass_inventory, pass, ChartAssistant::main().stage_pass);
    }
    row.ForEachId("c_", [&](int id, const TypedColumn& value) {
        // Two fields here, not three: these steps have no advertisement reward.
        const std::vector<TypedColumn> flags = value.Split(2);
        const bool free = flags[0].Flag();
        const bool cash = flags[1].Flag();
        StagePassItem& step = Known(user.chapter_pass_inventory, id);
        step.set_free_rewarded(free);
        step.set_cash_rewarded(cash);
    });
    user.Unqueue(row.reading(), PlayerTable::user_stagepass);
}

void ReadPlayTimePass(CurrentUser& user, const StoredRow& row) {
    ReadDailySteps(user.playtime_pass_inventory, PassType::play_time, ChartAssistant::main().playtime_pass,
                   row);
    // The reset time must be in place before the daily reset below looks at it. The reset also
    // relies on the profile having been read, since it may clear values there. It runs after
    // Unqueue so that what it changes is still saved.
    user.set_last_reset_play_time_pass_tick(ResetTime(row));
    user.Unqueue(row.reading(), PlayerTable::user_playtimepass);
    DailyPlayTimePassReset(user);
}

void ReadKillCountPass(CurrentUser& user, const StoredRow& row) {
    ReadDailySteps(user.killcount_pass_inventory, PassType::kill_count, ChartAssistant::main().killcount_pass,
                   row);
    // The same order as for the play-time pass: time, unqueue, reset.
    user.set_last_reset_kill_count_pass_tick(ResetTime(row));
    user.Unqueue(row.reading(), PlayerTable::user_killcountpass);
    DailyKillCountPassReset(user);
}

void ReadShop(CurrentUser& user, const StoredRow& row) {
    user.shop_inventory.Clear(row.reading());
    // Every product gets a record, so one without a stored column counts as never bought.
    for (const ShopDesign& design : ChartAssistant::main().shop)
        user.shop_inventory.Emplace(row.reading(), design.id, design.id);
    row.ForEachId("s_", [&](int id, const TypedColumn& value) {
        if (IsPass(id)) {
            // For a pass only the first field is read, as ownership: 1 means owned, 0 not owned.
            user.Set(PassType{id}, value.Split()[0].Int() > 0);
        } else {
            Known(user.shop_inventory, id).Deserialize(row.reading(), value);
        }
    });
    user.set_last_reset_shop_tick(ResetTime(row));
    user.Unqueue(row.reading(), PlayerTable::user_shop);
    // Both calls follow Unqueue, so a shop that is reset while loading is written back with the
    // next save.
    DailyShopReset(user);
    DatedOfferRollover(user);
}

void ReadChallengePasses(CurrentUser& user, const StoredRow& row) {
    AttendanceChallengePassItem& attendance = user.attendance_pass();
    const bool has_attendance = ReadAttendance(attendance, row);
    ReadChallenge(user.proficiency_pass(), row);
    ReadChallenge(user.tierup_pass(), row);
    ReadChallenge(user.account_level_pass(), row);
    // Has to come before the commit below, which would otherwise lose its own change to the table.
    user.Unqueue(row.reading(), PlayerTable::user_challengepass);
    // The ladder starts over after a missed day, and on the day after its last step.
    if (!has_attendance || !attendance.StartsOver()) return;
    Commit({.kind = ChangeKind::upkeep,
            .apply = [&attendance] { attendance.Reset(); },
            .records = {PlayerTable::user_challengepass}});
}

void ReadGacha(CurrentUser& user, const StoredRow& row) {
    user.ReadTracks(row.reading(), &row);
    user.Unqueue(row.reading(), PlayerTable::user_gacha);
}

void ReadBrotherDungeon(CurrentUser& user, const StoredRow& row) {
    BrotherDungeonStatistic& runs = user.brother_dungeon_statistic();
    // A column that is missing leaves its count as the reset made it.
    runs.Reset();
    // A count below none is none.
    row.Read("best_boss",
             [&](const TypedColumn& value) { runs.set_best_boss_kill(std::max(value.Int(), 0)); });
    row.Read("best_brother",
             [&](const TypedColumn& value) { runs.set_best_brother_kill(std::max(value.Int(), 0)); });
    user.Unqueue(row.reading(), PlayerTable::user_brother);
}

void ReadDefence(CurrentUser& user, const StoredRow& row) {
    user.defence_sessions.Clear(row.reading());
    for (const SpecialStageDesign& design : ChartAssistant::main().special_stage) {
        user.defence_sessions.Emplace(row.reading(), design.id, design.id);
    }
    row.ForEachId("st_", [&](int id, const TypedColumn& value) {
        const std::vector<TypedColumn> fields = value.Split();
        // A negative best, from an edited row, is no best at all.
        const int kills = std::max(0, fields[0].Int());
        // The wave may be missing: a column with the single field 12 gives 12 kills and wave 0.
        // Both numbers are read before the stage is looked up, and they are set together as one
        // best result.
        const int wave = fields.size() > 1 ? std::max(0, fields[1].Int()) : 0;
        DefenceStatistic& stage = Known(user.defence_sessions, id);
        stage.set_best(kills, wave);
    });
    user.Unqueue(row.reading(), PlayerTable::user_defence);
}

}  // namespace ember
