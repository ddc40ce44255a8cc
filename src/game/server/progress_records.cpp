/*
 * Holds quest, pass, ranking and chapter progress in memory and queues the columns that a save
 * will send. A setter that queues changes the live field first, so the game sees the new value
 * before the table is saved. Ranking entries and loaded scores are set without queuing; the best
 * damage is queued. Ranking lookups by column share one function, which refuses an unknown name.
 */
#include "game/server/progress_records.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "base/format.h"
#include "game/items/challenge_pass_item.h"
#include "game/items/newbie_item.h"
#include "game/items/pass_item.h"
#include "game/items/quest_item.h"
#include "rules/rankings.h"

namespace ember {

PlayerQuests::PlayerQuests()
    : TableRecord(PlayerTable::user_quest), newbie_item_(std::make_unique<NewbieItem>(1)) {}

void PlayerQuests::set_last_reset_quest_tick(Ticks time) {
    last_reset_quest_tick_ = time;
    Queue(0, "reset_time", time);
}

// The id is passed twice: as the key, and as the argument that builds a missing quest.
QuestItem& PlayerQuests::operator[](QuestID id) {
    return quest_inventory.GetOrCreate(id, id);
}

void PlayerPlayTimePasses::set_last_reset_play_time_pass_tick(Ticks time) {
    last_reset_tick_ = time;
    Queue(0, "reset_time", time);
}

void PlayerKillCountPasses::set_last_reset_kill_count_pass_tick(Ticks time) {
    last_reset_tick_ = time;
    Queue(0, "reset_time", time);
}

PlayerChallengePasses::PlayerChallengePasses()
    : TableRecord(PlayerTable::user_challengepass),
      attendance_pass_(std::make_unique<AttendanceChallengePassItem>()),
      proficiency_pass_(std::make_unique<ProficiencyChallengePassItem>()),
      tierup_pass_(std::make_unique<TierupChallengePassItem>()),
      account_level_pass_(std::make_unique<AccountLevelChallengePassItem>()) {}

// The cast lets this const reader share EntryOf, which changes nothing itself.
const RankingItem& PlayerRankings::RankingEntry(std::string_view column) const {
    return const_cast<PlayerRankings&>(*this).EntryOf(column);
}

void PlayerRankings::SetRankingEntry(std::string_view column, RankingItem entry) {
    Saved<RankingItem>& held = EntryOf(column);
    // EntryOf returns the member itself, so its address identifies the damage ranking. With 500
    // held and 450 arriving, the score stays 500 while the other fields are replaced.
    if (&held == &damage_) entry.score = damage_->score;
    held = std::move(entry);
}

// Unlike SetRankingEntry, this overwrites the damage score too.
void PlayerRankings::SetRankingScore(Reading, std::string_view column, double score) {
    EntryOf(column).Edit().score = score;
}

void PlayerRankings::set_best_damage(double damage) {
    damage_.Edit().score = damage;
    Queue(0, std::string(kDamageRanking.column), damage);
}

Saved<RankingItem>& PlayerRankings::EntryOf(std::string_view column) {
    const std::pair<const Ranking&, Saved<RankingItem>&> entries[] = {
        {kPowerRanking, power_}, {kStageRanking, stage_},     {kAccountRanking, account_},
        {kLevelRanking, level_}, {kBrotherRanking, brother_}, {kDamageRanking, damage_},
    };
    for (const auto& [ranking, entry] : entries) {
        if (ranking.column == column) return entry;
    }
    throw std::out_of_range(Format("There is no ranking of the column {0}", column));
}

bool PlayerChapters::chapter_reward(int chapter_id) const {
    // Looked up without inserting, since a new entry would make chapter_rewards_read() true.
    const auto found = chapter_reward_.find(chapter_id);
    return found != chapter_reward_.end() && found->second;
}

void PlayerChapters::set_chapter_reward(int chapter_id, bool claimed) {
    // Noted before the write, while the entry still holds its old state.
    NoteEntry(chapter_reward_, chapter_id);
    chapter_reward_[chapter_id] = claimed;
    Queue(chapter_id, Format("cr_{0}", chapter_id), claimed);
}

// The destructors are defined here because the header only forward-declares the items, and
// deleting them needs their full types.
PlayerQuests::~PlayerQuests() = default;
PlayerChallengePasses::~PlayerChallengePasses() = default;
PlayerStagePasses::PlayerStagePasses() : TableRecord(PlayerTable::user_stagepass) {}
PlayerStagePasses::~PlayerStagePasses() = default;
PlayerPlayTimePasses::PlayerPlayTimePasses() : TableRecord(PlayerTable::user_playtimepass) {}
PlayerPlayTimePasses::~PlayerPlayTimePasses() = default;
PlayerKillCountPasses::PlayerKillCountPasses() : TableRecord(PlayerTable::user_killcountpass) {}
PlayerKillCountPasses::~PlayerKillCountPasses() = default;

}  // namespace ember
