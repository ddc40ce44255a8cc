#include "game/server/profile_readers.h"

#include <algorithm>

#include "game/core/true_time.h"
#include "game/items/economy/change.h"
#include "game/server/current_user.h"
#include "game/server/stage_position.h"
#include "game/server/stored_row.h"

namespace ember {
namespace {

// What a player is credited with who has played but has never saved.
constexpr Ticks kAssumedAbsence = 8 * kTicksPerHour;
// Stages were once counted ten times as finely.
constexpr int kOldStagesPerStage = 10;

using Column = const TypedColumn&;

void ReadProfileValues(CurrentUser& user, const Row& row) {
    row.Read("stage", [&](Column value) { user.set_real_stage(value.Int()); });
    row.Read("exp", [&](Column value) { user.set_exp(value.Double()); });
    row.Read("costume", [&](Column value) { user.set_costume_id(value.Int()); });
    row.Read("rir_level", [&](Column value) { user.set_rir_level(value.Int()); });
    row.Read("core_level", [&](Column value) { user.set_core_level(value.Int()); });
    row.Read("core_maxup_level", [&](Column value) { user.set_core_maxup_level(value.Int()); });
    row.Read("best_gain_gold", [&](Column value) { user.set_best_gain_gold(value.Double()); });
    row.Read("best_gain_core", [&](Column value) { user.set_best_gain_core(value.Double()); });
    row.Read("daily_bonus_count", [&](Column value) { user.set_daily_bonus_count(value.Int()); });
    row.Read("last_daily_bonus_ticks", [&](Column value) { user.set_last_daily_bonus_ticks(value.Long()); });
    row.Read("weekly_bonus_count", [&](Column value) { user.set_weekly_bonus_count(value.Int()); });
    row.Read("last_weekly_bonus_ticks",
             [&](Column value) { user.set_last_weekly_bonus_ticks(value.Long()); });
    row.Read("kill_count", [&](Column value) { user.set_kill_monster_count(value.Long()); });
    row.Read("first_login", [&](Column value) { user.set_first_login_ticks(value.Long()); });
    row.Read("review", [&](Column value) { user.set_review(value.Flag()); });
    row.Read("first_failed_boss", [&](Column value) { user.set_first_failed_boss(value.Flag()); });
    row.Read("last_save", [&](Column value) { user.session.last_save = std::max<Ticks>(0, value.Long()); });
    row.Read("daily_play_time", [&](Column value) { user.set_daily_play_time(value.Long()); });
    row.Read("daily_kill_count", [&](Column value) { user.set_daily_kill_monster_count(value.Long()); });
    row.Read("acc_offline_bonus_ticks",
             [&](Column value) { user.set_acc_offline_bonus_ticks(value.Long()); });
}

// An unreadable column keeps its default in play, but that default must not replace what is stored.
bool IsDamaged(const Row& row, std::string_view name) {
    const TypedColumn* column = row.Find(name);
    return column && !column->ToLong();
}

// The new save time goes with the credit, or a run that ends early would earn the same absence again.
void CreditAbsence(CurrentUser& user, const Row& row, TableParam& corrections) {
    const Ticks now = TrueTime::NowLocal();
    if (!row.Has("last_save") && user.first_login_ticks() > 0) user.session.last_save = now - kAssumedAbsence;
    if (!user.session.last_save || IsDamaged(row, "acc_offline_bonus_ticks")) return;

    Ticks total = 0;
    if (__builtin_add_overflow(user.acc_offline_bonus_ticks(), now - *user.session.last_save, &total)) return;
    user.set_acc_offline_bonus_ticks(total);
    corrections.Set("acc_offline_bonus_ticks", total).Set("last_save", now);
}

void ConvertOldStages(CurrentUser& user, const Row& row, TableParam& corrections) {
    const TypedColumn* converted = row.Find("change_stage");
    // Dividing twice would destroy progress, so an unreadable mark counts as set.
    if (converted && converted->ToInt().value_or(1) == 1) return;

    user.set_real_stage(std::max(1, user.real_stage() / kOldStagesPerStage));
    user.device.fake_stage = std::max(1, user.device.fake_stage / kOldStagesPerStage);
    corrections.Set("change_stage", 1);
    if (!IsDamaged(row, "stage")) corrections.Set("stage", user.real_stage());
    user.Save();
}

// A stage that the tables do not reach, from an edited row or shortened tables, is played at the nearest end.
void KeepStageOnTheRoad(CurrentUser& user, TableParam& corrections) {
    const int stage = StageOnTheRoad(user.real_stage());
    if (stage == user.real_stage()) return;
    user.set_real_stage(stage);
    corrections.Set("stage", stage);
}

}  // namespace

void ReadProfile(CurrentUser& user, const StoredRow& row) {
    ReadProfileValues(user, row);
    // The chapter that the player starts in is that of the stage as stored, before any conversion below.
    user.session.start_chapter = CurrentUser::GetChapter(StageOnTheRoad(user.real_stage()));
    user.Unqueue(row.reading(), PlayerTable::user_profile);
    // Only the corrections are written: the rest is what the service holds already.
    Commit({.kind = ChangeKind::upkeep, .record = [&user, &row]() -> std::vector<RowUpdate> {
                TableParam corrections;
                CreditAbsence(user, row, corrections);
                ConvertOldStages(user, row, corrections);
                KeepStageOnTheRoad(user, corrections);
                if (!user.first_failed_boss() && !user.device.is_boss) {
                    user.set_first_failed_boss(true);
                    corrections.Set("first_failed_boss", 1);
                }
                user.Unqueue(row.reading(), PlayerTable::user_profile);
                return {{PlayerTable::user_profile, std::move(corrections)}};
            }});
}

void ReadInventory(CurrentUser& user, const StoredRow& row) {
    user.ClearAmounts(row.reading());
    row.ForEachId("i_", [&](int id, Column amount) { user.Set(ItemID{id}, amount.Double()); });
    user.Unqueue(row.reading(), PlayerTable::user_inventory);

    // The two kinds of advertisement removal are owned together or not at all.
    if (!user.remove_ads()) return;
    Commit({.kind = ChangeKind::upkeep, .apply = [&user] {
                for (const ItemID id : {ItemID::remove_ads, ItemID::remove_buff_ads}) {
                    if (user[id] <= 0) user.Set(id, 1);
                }
            }});
}

}  // namespace ember
