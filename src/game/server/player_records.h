// The player's tables, one type each. A type owns its table's columns: what can be changed of them is changed
// through its functions, which queue the column (table_record.h). The records of one kind (`WeaponItem`, ...)
// queue their own columns in their table through `CurrentUser::Queue`. What queues nothing takes a `Reading`,
// which only loading has (reading.h).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/ticks.h"
#include "game/data/ids/item_id.h"
#include "game/server/ranking_item.h"
#include "game/server/reading.h"
#include "game/server/record_map.h"
#include "game/server/record_types.h"
#include "game/server/table_record.h"

namespace ember {

class Row;

class PlayerProfile : public TableRecord {
public:
    PlayerProfile() : TableRecord(PlayerTable::user_profile) {}

    int real_stage() const { return real_stage_; }
    void set_real_stage(int stage);
    // Whether a stage boss has ever beaten the player, which offers the way back to the boss.
    bool first_failed_boss() const { return first_failed_boss_; }
    void set_first_failed_boss(bool failed);
    double exp() const { return exp_; }
    void set_exp(double exp);  // stops at the last account level
    // Experience that would reach the end of the last level is dropped.
    void GainExp(double amount);
    int account_level() const { return AccountLevelOf(exp_); }
    static int AccountLevelOf(double exp);
    // The account levels that a change of the player rose by: only a gain of experience raises any.
    int AccountLevelsGained(const PlayerChange& change) const;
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
    // Raises each best gain that a normal round's gold or cores, before the jackpot and the buff, go past.
    void RaiseBestGains(double gold, double cores);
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
    // Today's play time, for the play-time pass. None until the profile is read; from then on it runs with
    // the game's clock, and is queued for the periodic save (QueuePlayTime) rather than as it runs.
    std::optional<Ticks> daily_play_time() const;
    void set_daily_play_time(Ticks duration);
    void QueuePlayTime();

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

    // A new player's row.
    static TableParam FirstRow();

private:
    Saved<int> real_stage_ = 1;
    Saved<double> exp_ = 0;
    Saved<int> costume_id_ = 1;
    Saved<int> rir_level_ = 1;
    Saved<int> core_level_ = 0;
    Saved<int> core_maxup_level_ = 0;
    Saved<double> best_gain_gold_ = 1;
    Saved<double> best_gain_core_ = 1;
    Saved<int64_t> kill_monster_count_ = 0;
    Saved<int64_t> daily_kill_monster_count_ = 0;
    Saved<Ticks> first_login_ticks_ = 0;
    Saved<bool> review_ = false;
    Saved<bool> first_failed_boss_ = false;
    Saved<Ticks> acc_offline_bonus_ticks_ = 0;
    // The play time as it stood when the clock had run `play_time_since_`.
    std::optional<Ticks> play_time_;
    Saved<Ticks> play_time_since_ = 0;
    Saved<int> daily_bonus_count_ = 0;
    Saved<Ticks> last_daily_bonus_ticks_ = 0;
    Saved<int> weekly_bonus_count_ = 0;
    Saved<Ticks> last_weekly_bonus_ticks_ = 0;
};

// The amounts. A write never goes below 0, queues the column and announces the change. Asking for an amount
// makes an entry for it.
class PlayerInventory : public TableRecord {
public:
    PlayerInventory() : TableRecord(PlayerTable::user_inventory) {}

    const std::map<ItemID, double>& amounts() const { return amounts_; }
    double operator[](ItemID id) {
        if (ChangeLog::Recording() && !amounts_.contains(id)) NoteEntry(amounts_, id);
        return amounts_[id];
    }
    void ClearAmounts(Reading) { amounts_.clear(); }
    void Set(ItemID id, double amount);
    void Add(ItemID id, double change) { Set(id, (*this)[id] + change); }
    bool remove_ads();

private:
    std::map<ItemID, double> amounts_;
};

class PlayerWeapons : public TableRecord {
public:
    PlayerWeapons();
    ~PlayerWeapons();

    RecordMap<int, WeaponItem> weapon_inventory;
    WeaponItem& operator[](int weapon_id);
    int left_weapon_id() const { return left_weapon_id_; }
    void set_left_weapon_id(int id);
    int right_weapon_id() const { return right_weapon_id_; }
    void set_right_weapon_id(int id);
    int weapon_grade() const { return weapon_grade_; }
    void set_weapon_grade(int grade);
    int weapon_exp() const;

    static TableParam FirstRow();

private:
    static constexpr int kFirstLeftWeapon = 1101;
    static constexpr int kFirstRightWeapon = 2101;

    Saved<int> left_weapon_id_ = kFirstLeftWeapon;
    Saved<int> right_weapon_id_ = kFirstRightWeapon;
    // Each mastery ladder stands at grade 0 until its first grade is bought.
    Saved<int> weapon_grade_ = 0;
};

// Rings and pendants.
class PlayerAccessories : public TableRecord {
public:
    PlayerAccessories();
    ~PlayerAccessories();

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

    static TableParam FirstRow();

private:
    static constexpr int kFirstRing = 3001001;
    static constexpr int kFirstPendant = 4001001;

    Saved<int> ring_id_ = kFirstRing;
    Saved<int> pendant_id_ = kFirstPendant;
    // Each mastery ladder stands at grade 0 until its first grade is bought.
    Saved<int> ring_grade_ = 0;
    Saved<int> pendant_grade_ = 0;
};

class PlayerArts : public TableRecord {
public:
    PlayerArts();
    ~PlayerArts();

    RecordMap<ArtID, ArtItem> art_inventory;
    ArtItem& operator[](ArtID id);
};

class PlayerSkills : public TableRecord {
public:
    PlayerSkills();
    ~PlayerSkills();

    RecordMap<SkillID, SkillItem> skill_inventory;
    SkillItem& operator[](SkillID id);
};

class PlayerCostumes : public TableRecord {
public:
    PlayerCostumes();
    ~PlayerCostumes();

    RecordMap<CostumeID, CostumeItem> costume_inventory;
    CostumeItem& operator[](CostumeID id);

    static TableParam FirstRow();
};

// The mech.
class PlayerZodo : public TableRecord {
public:
    PlayerZodo();
    ~PlayerZodo();

    // The parts that loading found; a part is owned or not.
    const std::map<PartsID, bool>& parts_inventory() const { return parts_inventory_; }
    bool operator[](PartsID id) const;
    void Set(PartsID id, bool owned);
    bool OwnsEveryPart() const;  // of those in `parts_inventory`, which loading fills
    void ForgetParts(Reading) { parts_inventory_.clear(); }
    RecordMap<ZodoSkillID, ZodoSkillItem> zodo_skill_inventory;
    RecordMap<ZodoCostumeID, ZodoCostumeItem> zodo_costume_inventory;
    ZodoSkillItem& operator[](ZodoSkillID id);
    ZodoCostumeItem& operator[](ZodoCostumeID id);
    ZodoMaxupItem& zodo_maxup_item() { return *zodo_maxup_item_; }
    const ZodoMaxupItem& zodo_maxup_item() const { return *zodo_maxup_item_; }
    int zodo_costume_id() const { return zodo_costume_id_; }
    void set_zodo_costume_id(int id);

    static TableParam FirstRow();

private:
    std::map<PartsID, bool> parts_inventory_;
    std::unique_ptr<ZodoMaxupItem> zodo_maxup_item_;
    Saved<int> zodo_costume_id_ = 1;
};

class PlayerWorkouts : public TableRecord {
public:
    PlayerWorkouts();
    ~PlayerWorkouts();

    RecordMap<WorkoutID, WorkoutItem> workout_inventory;
    WorkoutItem& operator[](WorkoutID id);

    // For the periodic save: each owned workout queues the seconds of its running cycle.
    void QueueTimes();
};

class PlayerBuffs : public TableRecord {
public:
    PlayerBuffs();
    ~PlayerBuffs();

    RecordMap<BuffID, BuffSchedule> buff_inventory;
    BuffSchedule& operator[](BuffID id);

    // For the periodic save: each buff queues the time that it has run.
    void QueueTimes();
};

class PlayerQuests : public TableRecord {
public:
    PlayerQuests();
    ~PlayerQuests();

    // The local time at which the daily quests last started over.
    Ticks last_reset_quest_tick() const { return last_reset_quest_tick_; }
    void set_last_reset_quest_tick(Ticks time);
    NewbieItem& newbie_item() { return *newbie_item_; }
    const NewbieItem& newbie_item() const { return *newbie_item_; }
    RecordMap<QuestID, QuestItem> quest_inventory;
    QuestItem& operator[](QuestID id);

private:
    Saved<Ticks> last_reset_quest_tick_ = 0;
    std::unique_ptr<NewbieItem> newbie_item_;
};

// Both chapter passes.
class PlayerStagePasses : public TableRecord {
public:
    PlayerStagePasses();
    ~PlayerStagePasses();

    RecordMap<int, StagePassItem> chapter_pass_inventory;
};

class PlayerPlayTimePasses : public TableRecord {
public:
    PlayerPlayTimePasses();
    ~PlayerPlayTimePasses();

    Ticks last_reset_play_time_pass_tick() const { return last_reset_tick_; }
    void set_last_reset_play_time_pass_tick(Ticks time);
    RecordMap<int, PlayTimePassItem> playtime_pass_inventory;

private:
    Saved<Ticks> last_reset_tick_ = 0;
};

class PlayerKillCountPasses : public TableRecord {
public:
    PlayerKillCountPasses();
    ~PlayerKillCountPasses();

    Ticks last_reset_kill_count_pass_tick() const { return last_reset_tick_; }
    void set_last_reset_kill_count_pass_tick(Ticks time);
    RecordMap<int, KillCountPassItem> killcount_pass_inventory;

private:
    Saved<Ticks> last_reset_tick_ = 0;
};

class PlayerBrother : public TableRecord {
public:
    PlayerBrother();
    ~PlayerBrother();

    BrotherDungeonStatistic& brother_dungeon_statistic() { return *brother_dungeon_statistic_; }
    const BrotherDungeonStatistic& brother_dungeon_statistic() const { return *brother_dungeon_statistic_; }

private:
    std::unique_ptr<BrotherDungeonStatistic> brother_dungeon_statistic_;
};

// The player's own entry in each of the six rankings, by the column of user_ranking that holds its score
// (rules/rankings.h). The service stores those scores itself when a ranking is sent the player's score; only
// the best damage is the player's own record, queued here and saved with the run that set it.
class PlayerRankings : public TableRecord {
public:
    PlayerRankings() : TableRecord(PlayerTable::user_ranking) {}

    const RankingItem& power_ranking() const { return power_; }
    const RankingItem& stage_ranking() const { return stage_; }
    const RankingItem& account_ranking() const { return account_; }
    const RankingItem& level_ranking() const { return level_; }
    const RankingItem& brother_ranking() const { return brother_; }
    const RankingItem& damage_ranking() const { return damage_; }
    // Throws std::out_of_range for a column of no ranking.
    const RankingItem& RankingEntry(std::string_view column) const;
    // Takes the entry that the ranking holds, its place and name and the score that the service stores;
    // nothing is queued. The best damage stays the player's own, which only set_best_damage changes.
    void SetRankingEntry(std::string_view column, RankingItem entry);
    // Takes the score that the player's row holds, as loading does.
    void SetRankingScore(Reading, std::string_view column, double score);

    // Queues the column "damage".
    void set_best_damage(double damage);

private:
    Saved<RankingItem>& EntryOf(std::string_view column);

    Saved<RankingItem> power_;
    Saved<RankingItem> stage_;
    Saved<RankingItem> account_;
    Saved<RankingItem> level_;
    Saved<RankingItem> brother_;
    Saved<RankingItem> damage_;
};

// The purchases waiting in the mailbox.
class PlayerMail : public TableRecord {
public:
    PlayerMail() : TableRecord(PlayerTable::user_mail) {}

    // Shop ids, newest first.
    const std::vector<int>& shop_mails() const { return shop_mails_; }
    void set_shop_mails(std::vector<int> shop_ids);

private:
    Saved<std::vector<int>> shop_mails_;
};

// The summon tracks; null until loaded, for they are made from the data tables.
class PlayerGacha : public TableRecord {
public:
    PlayerGacha();
    ~PlayerGacha();

    GachaItem* weapon_gacha_item() const { return weapon_.get(); }
    GachaItem* maxup_gacha_item() const { return maxup_.get(); }
    GachaItem* ring_gacha_item() const { return ring_.get(); }
    GachaItem* pendant_gacha_item() const { return pendant_.get(); }
    // Makes the tracks afresh from the player's row; with no row, as a new player has them.
    void ReadTracks(Reading reading, const Row* row);

private:
    std::unique_ptr<GachaItem> weapon_;
    std::unique_ptr<GachaItem> maxup_;
    std::unique_ptr<GachaItem> ring_;
    std::unique_ptr<GachaItem> pendant_;
};

// The shop's purchases, and which chapter passes were bought.
class PlayerShop : public TableRecord {
public:
    PlayerShop();
    ~PlayerShop();

    RecordMap<int, ShopItem> shop_inventory;
    Ticks last_reset_shop_tick() const { return last_reset_tick_; }
    void set_last_reset_shop_tick(Ticks time);
    bool operator[](PassType type) const;
    void Set(PassType type, bool purchased);

private:
    Saved<Ticks> last_reset_tick_ = 0;
    std::map<PassType, bool> purchased_chapter_pass_;
};

class PlayerDefence : public TableRecord {
public:
    PlayerDefence();
    ~PlayerDefence();

    RecordMap<int, DefenceStatistic> defence_sessions;
};

class PlayerTier : public TableRecord {
public:
    PlayerTier();
    ~PlayerTier();

    TierupItem& tier() { return *tier_; }
    const TierupItem& tier() const { return *tier_; }
    RecordMap<int, TierupAbilityItem> tier_ability;

private:
    std::unique_ptr<TierupItem> tier_;
};

class PlayerContests : public TableRecord {
public:
    PlayerContests();
    ~PlayerContests();

    RecordMap<int, ContestItem> contests;
};

class PlayerChallengePasses : public TableRecord {
public:
    PlayerChallengePasses();
    ~PlayerChallengePasses();

    AttendanceChallengePassItem& attendance_pass() { return *attendance_pass_; }
    ProficiencyChallengePassItem& proficiency_pass() { return *proficiency_pass_; }
    TierupChallengePassItem& tierup_pass() { return *tierup_pass_; }
    AccountLevelChallengePassItem& account_level_pass() { return *account_level_pass_; }

private:
    std::unique_ptr<AttendanceChallengePassItem> attendance_pass_;
    std::unique_ptr<ProficiencyChallengePassItem> proficiency_pass_;
    std::unique_ptr<TierupChallengePassItem> tierup_pass_;
    std::unique_ptr<AccountLevelChallengePassItem> account_level_pass_;
};

class PlayerAgit : public TableRecord {
public:
    PlayerAgit();
    ~PlayerAgit();

    RecordMap<int, AgitStatistic> agit_sessions;
};

class PlayerHugeBoss : public TableRecord {
public:
    PlayerHugeBoss();
    ~PlayerHugeBoss();

    RecordMap<int, HugeBossStatistic> huge_boss_sessions;
};

class PlayerDamageDungeon : public TableRecord {
public:
    PlayerDamageDungeon();
    ~PlayerDamageDungeon();

    RecordMap<int, DamageDungeonItem> damage_dungeon_items;
};

// Which chapters' rewards were claimed; empty until the table is first read.
class PlayerChapters : public TableRecord {
public:
    PlayerChapters() : TableRecord(PlayerTable::user_chapter) {}

    bool chapter_rewards_read() const { return !chapter_reward_.empty(); }
    bool chapter_reward(int chapter_id) const;
    // Reading it names every chapter, so that a stored column of no chapter is refused.
    void set_chapter_reward(int chapter_id, bool claimed);

private:
    std::map<int, bool> chapter_reward_;
};

class PlayerYoutube : public TableRecord {
public:
    PlayerYoutube();
    ~PlayerYoutube();

    RecordMap<int, YoutubeItem> youtube_inventory;
};

}  // namespace ember
