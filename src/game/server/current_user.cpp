#include "game/server/current_user.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/format.h"
#include "base/log.h"
#include "base/numbers.h"
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/hud/quests/quest_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/items/accessory_item.h"
#include "game/items/admin_mail_item.h"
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
#include "game/server/stage_position.h"
#include "game/server/user_utils.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

constexpr int kDaysPerBonusLoop = 30;

std::unique_ptr<CurrentUser> live_user;

std::optional<QuestID> QuestOfGaining(ItemID id) {
    switch (id) {
        case ItemID::cash:
            return QuestID::get_cash;
        case ItemID::game_money:
            return QuestID::get_game_money;
        case ItemID::core:
            return QuestID::get_core;
        default:
            return std::nullopt;
    }
}

int SumOfLevels(const RecordMap<int, AccessoryItem>& accessories, AccessoryType type) {
    int sum = 0;
    for (const AccessoryItem& accessory : accessories) {
        if (accessory.retention() && accessory.accessory_design().type == type) sum += accessory.level();
    }
    return sum;
}

}  // namespace

CurrentUser::CurrentUser()
    : tier(std::make_unique<TierupItem>()),
      zodo_maxup_item(std::make_unique<ZodoMaxupItem>()),
      brother_dungeon_statistic(std::make_unique<BrotherDungeonStatistic>()),
      newbie_item(std::make_unique<NewbieItem>(1)),
      attendance_pass(std::make_unique<AttendanceChallengePassItem>()),
      proficiency_pass(std::make_unique<ProficiencyChallengePassItem>()),
      tierup_pass(std::make_unique<TierupChallengePassItem>()),
      account_level_pass(std::make_unique<AccountLevelChallengePassItem>()) {}

CurrentUser::CurrentUser(CurrentUser&&) = default;
CurrentUser& CurrentUser::operator=(CurrentUser&&) = default;
CurrentUser::~CurrentUser() = default;

CurrentUser& CurrentUser::main() {
    if (!live_user) throw std::logic_error("There is no player yet");
    return *live_user;
}

bool CurrentUser::Exists() {
    return live_user != nullptr;
}

void CurrentUser::SetMain(std::unique_ptr<CurrentUser> user) {
    live_user = std::move(user);
}

void CurrentUser::Save() const {
    UserUtils::WriteProfileOnDevice(*this);
}

int CurrentUser::stage() {
    if (isMoveChapter && fake_stage >= real_stage_) {
        isMoveChapter = false;
        fake_stage = real_stage_;
    }
    return isMoveChapter ? fake_stage : real_stage_;
}

void CurrentUser::set_stage(int stage) {
    if (!isMoveChapter) return set_real_stage(stage);
    fake_stage = std::min(stage, real_stage_);
    isMoveChapter = stage < real_stage_;
}

int CurrentUser::GetStageNumber(int stage) {
    return LocateStage(stage).stage_number;
}

int CurrentUser::GetChapter(int stage) {
    return LocateStage(stage).chapter;
}

int CurrentUser::GetWorld(int chapter) {
    return ChapterOrLast(chapter).world_id;
}

int CurrentUser::account_level() const {
    const auto& levels = ChartAssistant::main().account_level;
    const AccountLevelDesign* reached = &levels.front();
    for (const AccountLevelDesign& level : levels) {
        if (level.min > exp_) continue;
        if (exp_ < level.max) return level.id;
        reached = &level;
    }
    return reached->id;
}

int CurrentUser::total_rir_level() const {
    return rir_level_ + (AbilityAssistant::Exists() ? AbilityAssistant::main().content_level : 0);
}

int CurrentUser::daily_bonus_loop_count() const {
    const int loops = daily_bonus_count_ / kDaysPerBonusLoop;
    if (loops == 0 || daily_bonus_count_ % kDaysPerBonusLoop != 0) return loops;
    const bool finished_today = StartOfDay(last_daily_bonus_ticks_) == StartOfDay(TrueTime::NowLocal());
    return finished_today ? loops - 1 : loops;
}

int CurrentUser::daily_bonus_count_in_month() const {
    return daily_bonus_count_ - daily_bonus_loop_count() * kDaysPerBonusLoop;
}

void CurrentUser::Set(ItemID id, double amount) {
    // Clamping would turn it into 0 and so empty the purse.
    if (std::isnan(amount)) return LogError("The new amount of {} is not a number", NameOf(id));
    double& held = inventory[id];
    const double change = amount - held;
    if (change != 0) {
        held = std::max(0.0, amount);
        inventory_param.Set(Format("i_{0}", static_cast<int>(id)), held);
        ItemCounter::refresh_inventory.Raise(id, change);
    }
    const std::optional<QuestID> quest = QuestOfGaining(id);
    if (quest && change >= 0) QuestAssistant::Refresh(Saturate(change), {*quest});
}

bool CurrentUser::remove_ads() {
    return (*this)[ItemID::remove_ads] > 0 || (*this)[ItemID::remove_buff_ads] > 0;
}

int CurrentUser::weapon_exp() const {
    int sum = 0;
    for (const WeaponItem& weapon : weapon_inventory) {
        if (weapon.retention()) sum += weapon.level();
    }
    return sum;
}

int CurrentUser::ring_exp() const {
    return SumOfLevels(accessory_inventory, AccessoryType::ring);
}

int CurrentUser::pendant_exp() const {
    return SumOfLevels(accessory_inventory, AccessoryType::pendant);
}

bool CurrentUser::OwnsEveryPart() const {
    return std::ranges::all_of(parts_inventory, [](const auto& part) { return part.second; });
}

WeaponItem& CurrentUser::operator[](int weapon_id) {
    return weapon_inventory.GetOrCreate(weapon_id, weapon_id);
}

AccessoryItem& CurrentUser::GetAccessory(int id) {
    return accessory_inventory.GetOrCreate(id, id);
}

ArtItem& CurrentUser::operator[](ArtID id) {
    return art_inventory.GetOrCreate(id, id);
}

SkillItem& CurrentUser::operator[](SkillID id) {
    return skill_inventory.GetOrCreate(id, id);
}

CostumeItem& CurrentUser::operator[](CostumeID id) {
    return costume_inventory.GetOrCreate(id, id);
}

WorkoutItem& CurrentUser::operator[](WorkoutID id) {
    return workout_inventory.GetOrCreate(id, id);
}

BuffSchedule& CurrentUser::operator[](BuffID id) {
    return buff_inventory.GetOrCreate(id, id);
}

ZodoSkillItem& CurrentUser::operator[](ZodoSkillID id) {
    return zodo_skill_inventory.GetOrCreate(id, id);
}

ZodoCostumeItem& CurrentUser::operator[](ZodoCostumeID id) {
    return zodo_costume_inventory.GetOrCreate(id, id);
}

QuestItem& CurrentUser::operator[](QuestID id) {
    return quest_inventory.GetOrCreate(id, id);
}

}  // namespace ember
