// The player's tables: which of their columns each value goes to.
#include "game/server/player_records.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "base/format.h"
#include "base/log.h"
#include "base/numbers.h"
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/costume_id.h"
#include "game/data/ids/parts_id.h"
#include "game/data/ids/zodo_costume_id.h"
#include "game/items/ability_assistant.h"
#include "game/items/accessory_item.h"
#include "game/items/art_item.h"
#include "game/items/buff_schedule.h"
#include "game/items/challenge_pass_item.h"
#include "game/items/contest_item.h"
#include "game/items/costume_item.h"
#include "game/items/gacha_item.h"
#include "game/items/mode_statistics.h"
#include "game/items/newbie_item.h"
#include "game/items/pass_item.h"
#include "game/items/quest_item.h"
#include "game/items/shop_item.h"
#include "game/items/skill_item.h"
#include "game/items/tier_items.h"
#include "game/items/weapon_item.h"
#include "game/items/workout_item.h"
#include "game/items/youtube_item.h"
#include "game/items/zodo_items.h"
#include "game/server/current_user.h"
#include "rules/rankings.h"

namespace ember {
namespace {

constexpr int kDaysPerBonusLoop = 30;

// Rings and pendants share one inventory, so the chart's type tells them apart. Only accessories
// with retention() count: rings of levels 3 and 5 with it and one of level 2 without it give 8.
int SumOfLevels(const RecordMap<int, AccessoryItem>& accessories, AccessoryType type) {
    int sum = 0;
    for (const AccessoryItem& accessory : accessories) {
        if (accessory.retention() && accessory.accessory_design().type == type) sum += accessory.level();
    }
    return sum;
}

}  // namespace

// The profile.

void PlayerProfile::set_exp(double exp) {
    const auto& levels = ChartAssistant::main().account_level;
    const double before = exp_;
    // The experience is held down to the `min` of the last level. If that level begins at 900,
    // setting 950 stores 900. An empty level table means no limit.
    exp_ = levels.empty() ? exp : std::min<double>(exp, levels.back().min);
    // The change is taken from the value actually stored, after the limit. AccountLevelsGained
    // subtracts it again to find the experience before, so the two must agree.
    Queue(0, "exp", *exp_, exp_ - before);
}

void PlayerProfile::GainExp(double amount) {
    const auto& levels = ChartAssistant::main().account_level;
    // A gain that is not positive, or that would reach the `max` of the last level, is ignored as
    // a whole and not cut down to fit.
    if (amount <= 0 || (!levels.empty() && exp_ + amount >= levels.back().max)) return;
    set_exp(exp_ + amount);
}

int PlayerProfile::AccountLevelsGained(const PlayerChange& change) const {
    // The experience is the one column of the profile that tells by how much it changed.
    if (change.table != PlayerTable::user_profile || change.change <= 0) return 0;
    // Rebuilds the earlier experience from the change, so it must be called while exp_ still has
    // the announced value. With levels 1, 2 and 3 beginning at 0, 100 and 250, a gain of 200 that
    // ends at 260 started at 60 and gives 3 - 1 = 2.
    return AccountLevelOf(exp_) - AccountLevelOf(exp_ - change.change);
}

// Each level covers `min` up to but not including `max`. With level 1 from 0 to 100 and level 2
// from 100 to 250, exactly 100 is level 2. Experience beyond all ranges gives the last level
// passed, here 2 for 300, and experience below them gives the first row. The table must have at
// least one row, since front() is taken before the loop.
int PlayerProfile::AccountLevelOf(double exp) {
    const auto& levels = ChartAssistant::main().account_level;
    const AccountLevelDesign* reached = &levels.front();
    for (const AccountLevelDesign& level : levels) {
        if (level.min > exp) continue;
        if (exp < level.max) return level.id;
        reached = &level;
    }
    return reached->id;
}

// The ability's share is added on each reading and is never part of the saved rir_level. While no
// AbilityAssistant exists, the stored level stands alone.
int PlayerProfile::total_rir_level() const {
    return rir_level_ + (AbilityAssistant::Exists() ? AbilityAssistant::main().content_level : 0);
}

// Counts the finished rounds of 30 bonuses, but a round finished today still counts as running
// until the day is over. With a count of 30 claimed today this gives 0, and
// daily_bonus_count_in_month gives 30; from tomorrow they give 1 and 0, and at a count of 31 they
// give 1 and 1.
int PlayerProfile::daily_bonus_loop_count() const {
    const int loops = daily_bonus_count_ / kDaysPerBonusLoop;
    // The test for 0 also keeps the last line from turning a count of 0 into -1 rounds.
    if (loops == 0 || daily_bonus_count_ % kDaysPerBonusLoop != 0) return loops;
    const bool finished_today = StartOfDay(last_daily_bonus_ticks_) == StartOfDay(TrueTime::NowLocal());
    return finished_today ? loops - 1 : loops;
}

int PlayerProfile::daily_bonus_count_in_month() const {
    return daily_bonus_count_ - daily_bonus_loop_count() * kDaysPerBonusLoop;
}

void PlayerProfile::set_real_stage(int stage) {
    real_stage_ = stage;
    // The string is the name of the stored column, which differs from the member's name and which
    // FirstRow uses as well. Changing it in one place only would separate new values from stored
    // ones.
    Queue(0, "stage", stage);
}

void PlayerProfile::set_costume_id(int id) {
    costume_id_ = id;
    Queue(0, "costume", id);
}

void PlayerProfile::set_rir_level(int level) {
    rir_level_ = level;
    Queue(0, "rir_level", level);
}

void PlayerProfile::set_core_level(int level) {
    core_level_ = level;
    Queue(0, "core_level", level);
}

void PlayerProfile::set_core_maxup_level(int level) {
    core_maxup_level_ = level;
    Queue(0, "core_maxup_level", level);
}

void PlayerProfile::set_best_gain_gold(double gain) {
    best_gain_gold_ = gain;
    Queue(0, "best_gain_gold", gain);
}

void PlayerProfile::set_best_gain_core(double gain) {
    best_gain_core_ = gain;
    Queue(0, "best_gain_core", gain);
}

// Gives the stored time plus what has passed on the running clock since it was set: 600 set when
// the clock stood at 100 reads as 630 when it stands at 130. It is empty as long as no time has
// been set, which is not the same as 0.
std::optional<Ticks> PlayerProfile::daily_play_time() const {
    if (!play_time_) return std::nullopt;
    return *play_time_ + TrueTime::Elapsed() - play_time_since_;
}

void PlayerProfile::set_daily_play_time(Ticks duration) {
    // Must come before the assignment, while the member still has its old value.
    NoteValue(play_time_);
    play_time_ = duration;
    // Moves the starting point along with the value. Left where it was, the time that passed
    // before this call would be counted on top of the new duration.
    play_time_since_ = TrueTime::Elapsed();
    Queue(0, "daily_play_time", duration);
}

void PlayerProfile::QueuePlayTime() {
    // Queues the time played so far without moving the starting point, so it can be called as
    // often as needed without counting anything twice. Nothing is queued before a time has been
    // set.
    if (const std::optional<Ticks> played = daily_play_time()) Queue(0, "daily_play_time", *played);
}

// Each record is handled by itself, and one that is not beaten queues nothing.
void PlayerProfile::RaiseBestGains(double gold, double cores) {
    if (best_gain_gold_ < gold) set_best_gain_gold(gold);
    if (best_gain_core_ < cores) set_best_gain_core(cores);
}

void PlayerProfile::set_kill_monster_count(int64_t count) {
    kill_monster_count_ = count;
    Queue(0, "kill_count", count);
}

void PlayerProfile::set_daily_kill_monster_count(int64_t count) {
    daily_kill_monster_count_ = count;
    Queue(0, "daily_kill_count", count);
}

void PlayerProfile::set_first_login_ticks(Ticks time) {
    first_login_ticks_ = time;
    Queue(0, "first_login", time);
}

void PlayerProfile::set_review(bool dealt_with) {
    review_ = dealt_with;
    Queue(0, "review", dealt_with);
}

void PlayerProfile::set_first_failed_boss(bool failed) {
    first_failed_boss_ = failed;
    Queue(0, "first_failed_boss", failed);
}

void PlayerProfile::set_acc_offline_bonus_ticks(Ticks duration) {
    acc_offline_bonus_ticks_ = duration;
    Queue(0, "acc_offline_bonus_ticks", duration);
}

void PlayerProfile::set_daily_bonus_count(int count) {
    daily_bonus_count_ = count;
    Queue(0, "daily_bonus_count", count);
}

void PlayerProfile::set_last_daily_bonus_ticks(Ticks time) {
    last_daily_bonus_ticks_ = time;
    Queue(0, "last_daily_bonus_ticks", time);
}

void PlayerProfile::set_weekly_bonus_count(int count) {
    weekly_bonus_count_ = count;
    Queue(0, "weekly_bonus_count", count);
}

void PlayerProfile::set_last_weekly_bonus_ticks(Ticks time) {
    last_weekly_bonus_ticks_ = time;
    Queue(0, "last_weekly_bonus_ticks", time);
}

// The columns of a new player's row. The names must be those that the setters queue: `stage` is
// real_stage_, and `costume` is the id that set_costume_id stores.
TableParam PlayerProfile::FirstRow() {
    return {{"rir_level", 1}, {"stage", 1}, {"costume", 1}};
}

// The amounts.

void PlayerInventory::Set(ItemID id, double amount) {
    // Clamping would turn it into 0 and so empty the purse.
    if (std::isnan(amount)) return LogError("The new amount of {} is not a number", NameOf(id));
    // Called before the lookup below, because operator[] would already add a missing id to the
    // map.
    NoteEntry(amounts_, id);
    double& held = amounts_[id];
    const double change = amount - held;
    // Setting the amount that is already held queues nothing and announces nothing.
    if (change != 0) {
        // An amount below 0 is held as 0, so the purse never goes negative.
        held = std::max(0.0, amount);
        Queue(static_cast<int>(id), Format("i_{0}", static_cast<int>(id)), held, change);
    }
}

// Either item is enough. Online::ShowRewardAds then grants its reward at once without showing
// anything.
bool PlayerInventory::remove_ads() {
    return (*this)[ItemID::remove_ads] > 0 || (*this)[ItemID::remove_buff_ads] > 0;
}

// Weapons and accessories.

WeaponItem& PlayerWeapons::operator[](int weapon_id) {
    // The first argument is the key and the second goes to the new item if there is none yet. Any
    // number is accepted and gets an entry, so ids from outside have to be checked against the
    // chart first, as Known does when loading.
    return weapon_inventory.GetOrCreate(weapon_id, weapon_id);
}

void PlayerWeapons::set_left_weapon_id(int id) {
    left_weapon_id_ = id;
    Queue(0, "l_weapon", id);
}

void PlayerWeapons::set_right_weapon_id(int id) {
    right_weapon_id_ = id;
    Queue(0, "r_weapon", id);
}

void PlayerWeapons::set_weapon_grade(int grade) {
    weapon_grade_ = grade;
    Queue(0, "grade", grade);
}

// Not stored but added up from the levels on each call. Weapons that have an entry without being
// retained do not count, which matters because ReadWeapons makes an entry for every weapon of the
// chart.
int PlayerWeapons::weapon_exp() const {
    int sum = 0;
    for (const WeaponItem& weapon : weapon_inventory) {
        if (weapon.retention()) sum += weapon.level();
    }
    return sum;
}

// The two weapons in hand also get a column of their own; otherwise the new player would hold
// weapons without a stored level or count. `1,1,0` is level, count and max-up, as ReadWeapons
// splits it. The grade is written although it is 0, because ReadWeapons takes a row without it for
// an older one and gives grade 1.
TableParam PlayerWeapons::FirstRow() {
    return {{"l_weapon", kFirstLeftWeapon},
            {"r_weapon", kFirstRightWeapon},
            {"grade", 0},
            {Format("wp_{0}", kFirstLeftWeapon), "1,1,0"},
            {Format("wp_{0}", kFirstRightWeapon), "1,1,0"}};
}

// Rings and pendants are looked up in the same map, so an id must be unique across both. A missing
// entry is created.
AccessoryItem& PlayerAccessories::GetAccessory(int id) {
    return accessory_inventory.GetOrCreate(id, id);
}

void PlayerAccessories::set_ring_id(int id) {
    ring_id_ = id;
    Queue(0, "ring", id);
}

void PlayerAccessories::set_pendant_id(int id) {
    pendant_id_ = id;
    Queue(0, "pendant", id);
}

void PlayerAccessories::set_ring_grade(int grade) {
    ring_grade_ = grade;
    Queue(0, "r_grade", grade);
}

void PlayerAccessories::set_pendant_grade(int grade) {
    pendant_grade_ = grade;
    Queue(0, "p_grade", grade);
}

int PlayerAccessories::ring_exp() const {
    return SumOfLevels(accessory_inventory, AccessoryType::ring);
}

int PlayerAccessories::pendant_exp() const {
    return SumOfLevels(accessory_inventory, AccessoryType::pendant);
}

// As with the weapons, the grades are written as 0 so that ReadAccessories does not fall back to
// 1. The items' columns hold level and count, and their prefix tells a ring from a pendant.
TableParam PlayerAccessories::FirstRow() {
    return {
        {"ring", kFirstRing}, {"pendant", kFirstPendant},           {"r_grade", 0},
        {"p_grade", 0},       {Format("r_{0}", kFirstRing), "1,1"}, {Format("p_{0}", kFirstPendant), "1,1"}};
}

// Growth.

ArtItem& PlayerArts::operator[](ArtID id) {
    return art_inventory.GetOrCreate(id, id);
}

// Only looking at a skill creates its entry, so the size of the inventory does not tell how many
// skills the player has.
SkillItem& PlayerSkills::operator[](SkillID id) {
    return skill_inventory.GetOrCreate(id, id);
}

CostumeItem& PlayerCostumes::operator[](CostumeID id) {
    return costume_inventory.GetOrCreate(id, id);
}

TableParam PlayerCostumes::FirstRow() {
    // The column is named after the enum member, which is how ReadCostumes finds the costume
    // again. The value is its level.
    return TableParam().Set(NameOf(CostumeID::cs_01), 1);
}

WorkoutItem& PlayerWorkouts::operator[](WorkoutID id) {
    return workout_inventory.GetOrCreate(id, id);
}

void PlayerWorkouts::QueueTimes() {
    // Goes over the entries that exist, so a workout that has not been touched gets no column from
    // this.
    for (const WorkoutItem& workout : workout_inventory) workout.QueueClock();
}

BuffSchedule& PlayerBuffs::operator[](BuffID id) {
    return buff_inventory.GetOrCreate(id, id);
}

void PlayerBuffs::QueueTimes() {
    // Goes over the enum instead of the inventory, so a buff without an entry is created here
    // before its clock is queued.
    for (const auto& [id, column] : EnumNames(BuffID{})) (*this)[id].QueueClock();
}

// The mech.

PlayerZodo::PlayerZodo()
    : TableRecord(PlayerTable::user_zodo), zodo_maxup_item_(std::make_unique<ZodoMaxupItem>()) {}

// Defined here, where the header of the mech's items is included, because deleting the max-up item
// needs its complete type.
PlayerZodo::~PlayerZodo() = default;

bool PlayerZodo::operator[](PartsID id) const {
    // Looks the part up with find, since operator[] would add it to the map. A part without an
    // entry counts as not owned.
    const auto found = parts_inventory_.find(id);
    return found != parts_inventory_.end() && found->second;
}

void PlayerZodo::Set(PartsID id, bool owned) {
    // Has to come before the assignment, which adds the part if it is missing and overwrites it if
    // not.
    NoteEntry(parts_inventory_, id);
    parts_inventory_[id] = owned;
    Queue(static_cast<int>(id), NameOf(id), owned);
}

bool PlayerZodo::OwnsEveryPart() const {
    // Judges only the parts that have an entry, and an empty map counts as complete. The answer is
    // therefore right only after each part has been entered, which ReadZodo does by setting them
    // all to false first.
    return std::ranges::all_of(parts_inventory_, [](const auto& part) { return part.second; });
}

ZodoSkillItem& PlayerZodo::operator[](ZodoSkillID id) {
    return zodo_skill_inventory.GetOrCreate(id, id);
}

ZodoCostumeItem& PlayerZodo::operator[](ZodoCostumeID id) {
    return zodo_costume_inventory.GetOrCreate(id, id);
}

void PlayerZodo::set_zodo_costume_id(int id) {
    zodo_costume_id_ = id;
    Queue(0, "costume", id);
}

TableParam PlayerZodo::FirstRow() {
    // `costume` picks the costume in use, while the last column, named after the enum member,
    // gives that costume's level.
    return {{"costume", 1}, {"maxup_level", 1}, {NameOf(ZodoCostumeID::cs_01), 1}};
}

// Quests and passes. Each daily table notes when it last started over.

PlayerQuests::PlayerQuests()
    : TableRecord(PlayerTable::user_quest), newbie_item_(std::make_unique<NewbieItem>(1)) {}

PlayerQuests::~PlayerQuests() = default;

void PlayerQuests::set_last_reset_quest_tick(Ticks time) {
    last_reset_quest_tick_ = time;
    // The quests, both daily passes and the shop all name this column `reset_time`. The record's
    // table keeps them apart.
    Queue(0, "reset_time", time);
}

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

PlayerChallengePasses::~PlayerChallengePasses() = default;

// Modes, tiers, mail, summons, the shop and the chapters.

PlayerBrother::PlayerBrother()
    : TableRecord(PlayerTable::user_brother),
      brother_dungeon_statistic_(std::make_unique<BrotherDungeonStatistic>()) {}

PlayerBrother::~PlayerBrother() = default;

// The tier item is made once with the record. Loading empties it with Reset instead of replacing
// it, so references to it stay valid.
PlayerTier::PlayerTier() : TableRecord(PlayerTable::user_tier), tier_(std::make_unique<TierupItem>()) {}

PlayerTier::~PlayerTier() = default;

// The list is stored as one column, so each call replaces all the ids and an empty list clears
// them. To add one mail, pass the old ids along with it.
void PlayerMail::set_shop_mails(std::vector<int> shop_ids) {
    shop_mails_ = std::move(shop_ids);
    Queue(0, "shop", *shop_mails_);
}

const RankingItem& PlayerRankings::RankingEntry(std::string_view column) const {
    // The cast only lets a const reader share EntryOf, which looks the entry up and changes
    // nothing. An unknown column throws std::out_of_range here too.
    return const_cast<PlayerRankings&>(*this).EntryOf(column);
}

void PlayerRankings::SetRankingEntry(std::string_view column, RankingItem entry) {
    Saved<RankingItem>& held = EntryOf(column);
    // The best damage belongs to the live player, who saves it through set_best_damage, so an
    // incoming entry may not replace that score. With 500 held and an entry that says 300, the
    // rest of the entry is taken over and the score stays 500. The comparison is by address, so it
    // applies to this ranking alone.
    if (&held == &damage_) entry.score = damage_->score;
    held = std::move(entry);
}

// Used when loading: it changes the score, leaves the rest of the entry alone and queues nothing.
void PlayerRankings::SetRankingScore(Reading, std::string_view column, double score) {
    EntryOf(column).Edit().score = score;
}

// Stores whatever it is given, without comparing it to the score held before, and unlike
// SetRankingScore it queues the column for saving.
void PlayerRankings::set_best_damage(double damage) {
    damage_.Edit().score = damage;
    Queue(0, std::string(kDamageRanking.column), damage);
}

Saved<RankingItem>& PlayerRankings::EntryOf(std::string_view column) {
    // The array is local, but it holds references to the members, so the reference returned stays
    // valid after the call. A new ranking needs a line here; without one, loading or setting it
    // throws.
    const std::pair<const Ranking&, Saved<RankingItem>&> entries[] = {
        {kPowerRanking, power_}, {kStageRanking, stage_},     {kAccountRanking, account_},
        {kLevelRanking, level_}, {kBrotherRanking, brother_}, {kDamageRanking, damage_},
    };
    for (const auto& [ranking, entry] : entries) {
        if (ranking.column == column) return entry;
    }
    throw std::out_of_range(Format("There is no ranking of the column {0}", column));
}

PlayerGacha::PlayerGacha() : TableRecord(PlayerTable::user_gacha) {}

PlayerGacha::~PlayerGacha() = default;

// Replaces all four tracks with new ones, so a pointer to an earlier track must not be kept across
// this call. Without a row the tracks keep their starting state; with one, each reads its own part
// of the same row.
void PlayerGacha::ReadTracks(Reading reading, const Row* row) {
    weapon_ = std::make_unique<WeaponGachaItem>();
    maxup_ = std::make_unique<MaxupGachaItem>();
    ring_ = std::make_unique<RingGachaItem>();
    pendant_ = std::make_unique<PendantGachaItem>();
    if (!row) return;
    for (GachaItem* track : {weapon_.get(), maxup_.get(), ring_.get(), pendant_.get()})
        track->Deserialize(reading, *row);
}

void PlayerShop::set_last_reset_shop_tick(Ticks time) {
    last_reset_tick_ = time;
    Queue(0, "reset_time", time);
}

bool PlayerShop::operator[](PassType type) const {
    // A pass that was never recorded counts as not purchased, and asking does not add it to the
    // map.
    const auto found = purchased_chapter_pass_.find(type);
    return found != purchased_chapter_pass_.end() && found->second;
}

void PlayerShop::Set(PassType type, bool purchased) {
    NoteEntry(purchased_chapter_pass_, type);
    purchased_chapter_pass_[type] = purchased;
    // The column carries the number of the pass type, such as `s_2` for the value 2, so
    // renumbering the enum would attach stored purchases to other passes. The flag is saved as the
    // text "1" or "0".
    Queue(static_cast<int>(type), Format("s_{0}", static_cast<int>(type)), purchased ? "1" : "0");
}

// A chapter without an entry counts as not claimed.
bool PlayerChapters::chapter_reward(int chapter_id) const {
    const auto found = chapter_reward_.find(chapter_id);
    return found != chapter_reward_.end() && found->second;
}

void PlayerChapters::set_chapter_reward(int chapter_id, bool claimed) {
    NoteEntry(chapter_reward_, chapter_id);
    chapter_reward_[chapter_id] = claimed;
    // The chapter's id is also the id of the announced change, so a listener can tell which
    // chapter it was: claiming chapter 7 queues `cr_7` under the id 7.
    Queue(chapter_id, Format("cr_{0}", chapter_id), claimed);
}

// From here on, each constructor only names the table that its record is saved in. The pairing has
// to be right, because two tables can use the same column name, such as `grade` for weapons and
// for tiers.
PlayerWeapons::PlayerWeapons() : TableRecord(PlayerTable::user_weapon) {}
PlayerWeapons::~PlayerWeapons() = default;
PlayerAccessories::PlayerAccessories() : TableRecord(PlayerTable::user_accessory) {}
PlayerAccessories::~PlayerAccessories() = default;
PlayerArts::PlayerArts() : TableRecord(PlayerTable::user_art) {}
PlayerArts::~PlayerArts() = default;
PlayerSkills::PlayerSkills() : TableRecord(PlayerTable::user_skill) {}
PlayerSkills::~PlayerSkills() = default;
PlayerCostumes::PlayerCostumes() : TableRecord(PlayerTable::user_costume) {}
PlayerCostumes::~PlayerCostumes() = default;
PlayerWorkouts::PlayerWorkouts() : TableRecord(PlayerTable::user_workout) {}
PlayerWorkouts::~PlayerWorkouts() = default;
PlayerBuffs::PlayerBuffs() : TableRecord(PlayerTable::user_buff) {}
PlayerBuffs::~PlayerBuffs() = default;
PlayerStagePasses::PlayerStagePasses() : TableRecord(PlayerTable::user_stagepass) {}
PlayerStagePasses::~PlayerStagePasses() = default;
PlayerPlayTimePasses::PlayerPlayTimePasses() : TableRecord(PlayerTable::user_playtimepass) {}
PlayerPlayTimePasses::~PlayerPlayTimePasses() = default;
PlayerKillCountPasses::PlayerKillCountPasses() : TableRecord(PlayerTable::user_killcountpass) {}
PlayerKillCountPasses::~PlayerKillCountPasses() = default;
PlayerShop::PlayerShop() : TableRecord(PlayerTable::user_shop) {}
PlayerShop::~PlayerShop() = default;
PlayerDefence::PlayerDefence() : TableRecord(PlayerTable::user_defence) {}
PlayerDefence::~PlayerDefence() = default;
PlayerContests::PlayerContests() : TableRecord(PlayerTable::user_contest) {}
PlayerContests::~PlayerContests() = default;
PlayerAgit::PlayerAgit() : TableRecord(PlayerTable::user_agit) {}
PlayerAgit::~PlayerAgit() = default;
PlayerHugeBoss::PlayerHugeBoss() : TableRecord(PlayerTable::user_hugeboss) {}
PlayerHugeBoss::~PlayerHugeBoss() = default;
PlayerDamageDungeon::PlayerDamageDungeon() : TableRecord(PlayerTable::user_damagedungeon) {}
PlayerDamageDungeon::~PlayerDamageDungeon() = default;
PlayerYoutube::PlayerYoutube() : TableRecord(PlayerTable::user_youtube) {}
PlayerYoutube::~PlayerYoutube() = default;

}  // namespace ember
