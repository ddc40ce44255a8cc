#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "base/ticks.h"
#include "game/data/ids/item_id.h"
#include "game/server/login_type.h"
#include "game/server/player_change.h"
#include "game/server/ranking_item.h"
#include "game/server/record_map.h"
#include "game/server/record_types.h"
#include "game/server/table_param.h"
#include "rules/player_table.h"

namespace ember {

// Who the player is on the service.
struct User {
    std::string gamer_id;
    std::string indate;
    std::string name;
    CountryID country{};
};

// Everything the player is, owns and has reached. A `set_` function also queues its column in the table's
// pending change set; a public field queues nothing. Asking for a record or an amount creates a missing one.
class CurrentUser : public User {
public:
    CurrentUser();
    CurrentUser(const CurrentUser&) = delete;
    CurrentUser& operator=(const CurrentUser&) = delete;
    ~CurrentUser();

    // The live player. Throws std::logic_error while there is none.
    static CurrentUser& main();
    static bool Exists();
    // Null ends the live player.
    static void SetMain(std::unique_ptr<CurrentUser> user);

    // What the player announces. `changed` tells of each record as it changes; `refreshed` follows a whole
    // change (a purchase, a grant, a settled run, a claimed bonus) once, for what shows many records at a
    // time, such as the pages and the red dots.
    Signal<const PlayerChange&> changed;
    Signal<> refreshed;
    // Both, for a listener that may come before the player: with no player it hears nothing.
    static Subscription OnChange(std::function<void(const PlayerChange&)> listener);
    static Subscription OnRefresh(std::function<void()> listener);

    // Account.
    std::string federation_id;
    std::string user_id;
    RankingItem power_ranking;
    RankingItem stage_ranking;
    RankingItem account_ranking;
    RankingItem level_ranking;
    RankingItem brother_ranking;
    RankingItem damage_ranking;

    // Kept on this device alone, never on the service: the settings, the way of signing in and where the
    // fight stands within its stage. `Save` writes them.
    struct OnDevice {
        LoginType login_type = LoginType::None;
        bool agree_policy = false;
        bool low_quality_mode = false;
        bool bgm_play = true;
        bool fx_play = true;
        bool show_damage = true;
        bool show_chatting = true;
        bool enable_push = true;
        bool enable_night_push = true;
        // While the player travels to an earlier chapter the "fake" counters run and the real ones wait.
        bool is_boss = true;
        bool is_move_chapter = false;
        int real_round = 1;
        int fake_round = 1;
        int fake_stage = 1;
    };
    OnDevice device;
    void Save() const;

    // Known for this sign-in alone and never saved.
    struct ThisSession {
        Ticks login_ticks = 0;
        // The last save that the offline earnings count from, read with the profile.
        std::optional<Ticks> last_save;
        int start_chapter = 0;
        bool daily_bonus_opened = false;
        // Where a stage boss last beat the player.
        bool defeat_boss = false;
        int defeat_world = 0;
        int defeat_chapter = 0;
        int defeat_stage = 0;
        int defeat_round = 0;
    };
    ThisSession session;

    // Position; the real stage is saved.
    int real_stage() const { return real_stage_; }
    void set_real_stage(int stage);
    // Both end the travel once it has caught up with the real stage.
    int stage();
    void set_stage(int stage);
    int round() const { return device.is_move_chapter ? device.fake_round : device.real_round; }
    void set_round(int round) { (device.is_move_chapter ? device.fake_round : device.real_round) = round; }
    int stage_number() { return GetStageNumber(stage()); }
    int real_stage_number() const { return GetStageNumber(real_stage_); }
    int chapter() { return GetChapter(stage()); }
    int real_chapter() const { return GetChapter(real_stage_); }
    int world() { return GetWorld(chapter()); }
    // Past the last chapter these give 0, 0 and the last chapter's world.
    static int GetStageNumber(int stage);
    static int GetChapter(int stage);
    static int GetWorld(int chapter);

    // Profile.
    // Whether a stage boss has ever beaten the player, which offers the way back to the boss.
    bool first_failed_boss() const { return first_failed_boss_; }
    void set_first_failed_boss(bool failed);
    void set_last_save(Ticks time);  // also kept in `session`
    double exp() const { return exp_; }
    void set_exp(double exp);  // stops at the last account level
    // Experience that would reach the end of the last level is dropped.
    void GainExp(double amount);
    int account_level() const { return AccountLevelOf(exp_); }
    static int AccountLevelOf(double exp);
    int costume_id() const { return costume_id_; }
    void set_costume_id(int id);
    int rir_level() const { return rir_level_; }
    void set_rir_level(int level);
    int total_rir_level() const;  // with the extra levels of arts and weapons
    int core_level() const { return core_level_; }
    void set_core_level(int level);
    int core_maxup_level() const { return core_maxup_level_; }
    void set_core_maxup_level(int level);
    double best_gain_gold() const { return best_gain_gold_; }
    void set_best_gain_gold(double gain);
    double best_gain_core() const { return best_gain_core_; }
    void set_best_gain_core(double gain);
    int64_t kill_monster_count() const { return kill_monster_count_; }
    void set_kill_monster_count(int64_t count);
    int64_t daily_kill_monster_count() const { return daily_kill_monster_count_; }
    void set_daily_kill_monster_count(int64_t count);
    Ticks first_login_ticks() const { return first_login_ticks_; }
    void set_first_login_ticks(Ticks time);
    bool review() const { return review_; }
    void set_review(bool dealt_with);
    Ticks acc_offline_bonus_ticks() const { return acc_offline_bonus_ticks_; }
    void set_acc_offline_bonus_ticks(Ticks duration);

    // Attendance bonuses, in loops of 30 days. A finished loop stays current until the next local day.
    int daily_bonus_count() const { return daily_bonus_count_; }
    void set_daily_bonus_count(int count);
    Ticks last_daily_bonus_ticks() const { return last_daily_bonus_ticks_; }
    void set_last_daily_bonus_ticks(Ticks time);
    int daily_bonus_loop_count() const;
    int daily_bonus_count_in_month() const;
    int weekly_bonus_count() const { return weekly_bonus_count_; }
    void set_weekly_bonus_count(int count);
    Ticks last_weekly_bonus_ticks() const { return last_weekly_bonus_ticks_; }
    void set_last_weekly_bonus_ticks(Ticks time);

    // Amounts. A write never goes below 0, queues the column and announces the change. Asking for an amount
    // makes an entry for it.
    const std::map<ItemID, double>& amounts() const { return amounts_; }
    double operator[](ItemID id) { return amounts_[id]; }
    void ClearAmounts() { amounts_.clear(); }
    void Set(ItemID id, double amount);
    void Add(ItemID id, double change) { Set(id, (*this)[id] + change); }
    bool remove_ads();

    // Weapons.
    RecordMap<int, WeaponItem> weapon_inventory;
    WeaponItem& operator[](int weapon_id);
    int left_weapon_id() const { return left_weapon_id_; }
    void set_left_weapon_id(int id);
    int right_weapon_id() const { return right_weapon_id_; }
    void set_right_weapon_id(int id);
    int weapon_grade() const { return weapon_grade_; }
    void set_weapon_grade(int grade);
    int weapon_exp() const;

    // Rings and pendants.
    RecordMap<int, AccessoryItem> accessory_inventory;
    AccessoryItem& GetAccessory(int id);
    int ring_id() const { return ring_id_; }
    void set_ring_id(int id);
    int pendant_id() const { return pendant_id_; }
    void set_pendant_id(int id);
    int ring_grade() const { return ring_grade_; }
    void set_ring_grade(int grade);
    int pendant_grade() const { return pendant_grade_; }
    void set_pendant_grade(int grade);
    int ring_exp() const;
    int pendant_exp() const;

    // Growth.
    RecordMap<ArtID, ArtItem> art_inventory;
    RecordMap<SkillID, SkillItem> skill_inventory;
    RecordMap<CostumeID, CostumeItem> costume_inventory;
    RecordMap<WorkoutID, WorkoutItem> workout_inventory;
    RecordMap<BuffID, BuffSchedule> buff_inventory;
    ArtItem& operator[](ArtID id);
    SkillItem& operator[](SkillID id);
    CostumeItem& operator[](CostumeID id);
    WorkoutItem& operator[](WorkoutID id);
    BuffSchedule& operator[](BuffID id);
    std::unique_ptr<TierupItem> tier;
    RecordMap<int, TierupAbilityItem> tier_ability;
    RecordMap<int, ContestItem> contests;

    // The mech.
    std::map<PartsID, bool> parts_inventory;
    bool operator[](PartsID id) { return parts_inventory[id]; }
    void Set(PartsID id, bool owned);
    bool OwnsEveryPart() const;  // of those in `parts_inventory`, which loading fills
    RecordMap<ZodoSkillID, ZodoSkillItem> zodo_skill_inventory;
    RecordMap<ZodoCostumeID, ZodoCostumeItem> zodo_costume_inventory;
    ZodoSkillItem& operator[](ZodoSkillID id);
    ZodoCostumeItem& operator[](ZodoCostumeID id);
    std::unique_ptr<ZodoMaxupItem> zodo_maxup_item;
    int zodo_costume_id() const { return zodo_costume_id_; }
    void set_zodo_costume_id(int id);

    // Summon tracks; null until loaded.
    std::unique_ptr<GachaItem> weapon_gacha_item;
    std::unique_ptr<GachaItem> maxup_gacha_item;
    std::unique_ptr<GachaItem> ring_gacha_item;
    std::unique_ptr<GachaItem> pendant_gacha_item;

    // Special modes and chapter rewards.
    RecordMap<int, DefenceStatistic> defence_sessions;
    std::unique_ptr<BrotherDungeonStatistic> brother_dungeon_statistic;
    RecordMap<int, HugeBossStatistic> huge_boss_sessions;
    RecordMap<int, DamageDungeonItem> damage_dungeon_items;
    RecordMap<int, AgitStatistic> agit_sessions;
    std::map<int, bool> chapter_reward;

    // Quests.
    Ticks last_reset_quest_tick = 0;
    std::unique_ptr<NewbieItem> newbie_item;
    RecordMap<QuestID, QuestItem> quest_inventory;
    QuestItem& operator[](QuestID id);

    // Passes.
    std::map<PassType, bool> purchased_chapter_pass;
    bool operator[](PassType type) { return purchased_chapter_pass[type]; }
    void Set(PassType type, bool purchased) { purchased_chapter_pass[type] = purchased; }
    RecordMap<int, StagePassItem> chapter_pass_inventory;
    Ticks last_reset_play_time_pass_tick = 0;
    RecordMap<int, PlayTimePassItem> playtime_pass_inventory;
    Ticks last_reset_kill_count_pass_tick = 0;
    RecordMap<int, KillCountPassItem> killcount_pass_inventory;
    std::unique_ptr<AttendanceChallengePassItem> attendance_pass;
    std::unique_ptr<ProficiencyChallengePassItem> proficiency_pass;
    std::unique_ptr<TierupChallengePassItem> tierup_pass;
    std::unique_ptr<AccountLevelChallengePassItem> account_level_pass;

    // Shop and mail.
    RecordMap<int, YoutubeItem> youtube_inventory;
    RecordMap<int, ShopItem> shop_inventory;
    Ticks last_reset_shop_tick = 0;
    RecordMap<std::string, AdminMailItem> admin_mails;
    std::vector<int> shop_mails;  // shop ids, newest first

    // The columns that wait to be saved, one set for each table. A record queues its column in its table's
    // set whenever it changes, and a save takes the sets of the tables that it names (save.h).
    TableParam& Pending(PlayerTable table) { return pending_[table]; }
    // The tables whose sets hold columns: those that a change has touched since they were last saved.
    std::vector<PlayerTable> TouchedTables() const;
    // Queues a column of the record `id` of `table` (0 for the table's own columns) and announces the change.
    void Queue(PlayerTable table, int id, std::string column, TypedColumn value, double change = 0);

    // Built afresh for every save. Building the quests' set marks them clean.
    TableParam GetPeriodicallyWorkoutParam();
    TableParam GetPeriodicallyBuffParam();
    TableParam GetPeriodicallyQuestParam();

    // A new player's rows.
    static TableParam GetFirstProfileParam();
    static TableParam GetFirstWeaponParam();
    static TableParam GetFirstAccessoryParam();
    static TableParam GetFirstCostume();
    static TableParam GetFirstZodo();

private:
    static constexpr int kFirstLeftWeapon = 1101;
    static constexpr int kFirstRightWeapon = 2101;
    static constexpr int kFirstRing = 3001001;
    static constexpr int kFirstPendant = 4001001;

    void QueueProfile(std::string column, TypedColumn value) {
        Queue(PlayerTable::user_profile, 0, std::move(column), std::move(value));
    }

    std::map<ItemID, double> amounts_;
    std::map<PlayerTable, TableParam> pending_;

    int real_stage_ = 1;
    double exp_ = 0;
    int costume_id_ = 1;
    int rir_level_ = 1;
    int core_level_ = 0;
    int core_maxup_level_ = 0;
    double best_gain_gold_ = 1;
    double best_gain_core_ = 1;
    int64_t kill_monster_count_ = 0;
    int64_t daily_kill_monster_count_ = 0;
    Ticks first_login_ticks_ = 0;
    bool review_ = false;
    bool first_failed_boss_ = false;
    Ticks acc_offline_bonus_ticks_ = 0;
    int daily_bonus_count_ = 0;
    Ticks last_daily_bonus_ticks_ = 0;
    int weekly_bonus_count_ = 0;
    Ticks last_weekly_bonus_ticks_ = 0;
    int left_weapon_id_ = kFirstLeftWeapon;
    int right_weapon_id_ = kFirstRightWeapon;
    // Each mastery ladder stands at grade 0 until its first grade is bought.
    int weapon_grade_ = 0;
    int ring_id_ = kFirstRing;
    int pendant_id_ = kFirstPendant;
    int ring_grade_ = 0;
    int pendant_grade_ = 0;
    int zodo_costume_id_ = 1;
};

}  // namespace ember
