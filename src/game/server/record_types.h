// The names of the player's records and their ids. Nearly every file sees the player, and few need more than
// a handful of these, so each includes the ones it uses from game/items/ and game/data/ids/.
#pragma once

#include <cstdint>

namespace ember {

enum class ArtID : std::int32_t;
enum class BuffID : std::int32_t;
enum class CostumeID : std::int32_t;
enum class PartsID : std::int32_t;
enum class PassType : std::int32_t;
enum class QuestID : std::int32_t;
enum class SkillID : std::int32_t;
enum class WorkoutID : std::int32_t;
enum class ZodoCostumeID : std::int32_t;
enum class ZodoSkillID : std::int32_t;

class AccessoryItem;
class AccountLevelChallengePassItem;
class AgitStatistic;
class ArtItem;
class AttendanceChallengePassItem;
class BrotherDungeonStatistic;
class BuffSchedule;
class ContestItem;
class CostumeItem;
class DamageDungeonItem;
class DefenceStatistic;
class GachaItem;
class HugeBossStatistic;
class KillCountPassItem;
class NewbieItem;
class PlayTimePassItem;
class ProficiencyChallengePassItem;
class QuestItem;
class ShopItem;
class SkillItem;
class StagePassItem;
class TierupAbilityItem;
class TierupChallengePassItem;
class TierupItem;
class WeaponItem;
class WorkoutItem;
class YoutubeItem;
class ZodoCostumeItem;
class ZodoMaxupItem;
class ZodoSkillItem;
struct AdminMailItem;

}  // namespace ember
