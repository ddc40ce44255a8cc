// How far the player has come: the quests, the passes, the chapters and the rankings, each the type of its
// table (table_record.h).
#pragma once

#include <memory>
#include <string_view>

#include "base/ticks.h"
#include "game/server/ranking_item.h"
#include "game/server/record_map.h"
#include "game/server/record_types.h"
#include "game/server/table_record.h"

namespace ember {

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

}  // namespace ember
