#pragma once

#include <string>

#include "game/data/chart_table.h"
#include "game/data/rows/accessory_rows.h"
#include "game/data/rows/account_rows.h"
#include "game/data/rows/agit_rows.h"
#include "game/data/rows/art_rows.h"
#include "game/data/rows/bonus_rows.h"
#include "game/data/rows/curve_rows.h"
#include "game/data/rows/defence_rows.h"
#include "game/data/rows/dungeon_rows.h"
#include "game/data/rows/gacha_rows.h"
#include "game/data/rows/goods_rows.h"
#include "game/data/rows/hero_rows.h"
#include "game/data/rows/mission_rows.h"
#include "game/data/rows/parameter_rows.h"
#include "game/data/rows/pass_rows.h"
#include "game/data/rows/pvp_rows.h"
#include "game/data/rows/reward_rows.h"
#include "game/data/rows/shop_rows.h"
#include "game/data/rows/stage_rows.h"
#include "game/data/rows/tier_rows.h"
#include "game/data/rows/weapon_rows.h"
#include "game/data/rows/zodo_rows.h"

// The table type of every keyed chart.
namespace ember {

using AccessoryMapper = ChartTable<AccessoryDesign>;
using AccessoryUpgradeMapper = ChartTable<AccessoryUpgradeDesign>;

using AccountLevelMapper = ChartTable<AccountLevelDesign>;
using ContentLockMapper = ChartTable<ContentLockDesign>;
using CountryMapper = ChartTable<CountryDesign>;
using AliasMapper = ChartTable<AliasDesign, std::string>;

using AgitSettingMapper = ChartTable<AgitSettingDesign>;
using AgitStageMapper = ChartTable<AgitStageDesign>;

using ArtBuyMapper = ChartTable<ArtBuyDesign>;
using ArtMapper = ChartTable<ArtDesign>;
using ArtProbabilityMapper = ChartTable<ArtProbabilityDesign>;

using AttendanceMapper = ChartTable<AttendanceDesign>;
using AttendanceWeekMapper = ChartTable<AttendanceWeekDesign>;
using YoutubeMapper = ChartTable<YoutubeDesign>;
using SpinWheelMapper = ChartTable<SpinWheelDesign>;

using SkillCTMapper = ChartTable<SkillCTDesign>;
using CostumeCTMapper = ChartTable<CostumeCTDesign>;
using ParameterCTMapper100 = ChartTable<ParameterCT100Design>;
using WorkoutCTMapper = ChartTable<WorkoutCTDesign>;
using DefaultCTMapper = ChartTable<DefaultCTDesign>;
using RirZCTMapper = ChartTable<RirZCTDesign>;
using TierupCTMapper = ChartTable<TierupCTDesign>;

using SpecialStageMapper = ChartTable<SpecialStageDesign>;
using SpecialWaveMapper = ChartTable<SpecialWaveDesign>;
using SpecialSettingMapper = ChartTable<SpecialSettingDesign>;

using BrotherDungeonMonstersMapper = ChartTable<BrotherDungeonMonstersDesign>;
using HugeBossMapper = ChartTable<HugeBossDesign>;
using DamageDungeonMapper = ChartTable<DamageDungeonDesign>;
using DamageDungeonRewardMapper = ChartTable<DamageDungeonRewardDesign>;

using WeaponGachaSettingMapper = ChartTable<GachaSettingDesign>;
using MaxupGachaSettingMapper = ChartTable<GachaSettingDesign>;
using RingGachaSettingMapper = ChartTable<GachaSettingDesign>;
using PendantGachaSettingMapper = ChartTable<GachaSettingDesign>;
using WeaponGachaGoodsMapper = ChartTable<GachaGoodsDesign>;
using MaxupGachaGoodsMapper = ChartTable<GachaGoodsDesign>;
using RingGachaGoodsMapper = ChartTable<GachaGoodsDesign>;
using PendantGachaGoodsMapper = ChartTable<GachaGoodsDesign>;
using WeaponGachaADSMapper = ChartTable<GachaADSDesign>;
using MaxupGachaADSMapper = ChartTable<GachaADSDesign>;
using RingGachaADSMapper = ChartTable<GachaADSDesign>;
using PendantGachaADSMapper = ChartTable<GachaADSDesign>;
using WeaponGachaProbabilityUIMapper = ChartTable<GachaProbabilityUIDesign>;
using MaxupGachaProbabilityUIMapper = ChartTable<GachaProbabilityUIDesign>;
using RingGachaProbabilityUIMapper = ChartTable<GachaProbabilityUIDesign>;
using PendantGachaProbabilityUIMapper = ChartTable<GachaProbabilityUIDesign>;

using GoodsMapper = ChartTable<GoodsDesign>;
using PackageItemMapper = ChartTable<PackageItemDesign>;
using BoxMapper = ChartTable<BoxDesign>;
using MaxupItemMapper = ChartTable<MaxupItemDesign>;
using ExchangeMapper = ChartTable<ExchangeDesign>;
using ExchangeListMapper = ChartTable<ExchangeListDesign>;

using CharacterUpgradeMapper = ChartTable<CharacterUpgradeDesign>;
using CharacterMaxUpMapper = ChartTable<CharacterMaxUpDesign>;
using SkillMapper = ChartTable<SkillDesign>;
using CostumeMapper = ChartTable<CostumeDesign>;
using WorkoutMapper = ChartTable<WorkoutDesign>;

using MissionMapper = ChartTable<MissionDesign>;
using NewbieMapper = ChartTable<NewbieDesign>;

using ParameterMapper = ChartTable<ParameterDesign>;
using BuffMapper = ChartTable<BuffDesign>;
using DefaultValueMapper = ChartTable<DefaultValueDesign>;
using RankPowerMapper = ChartTable<RankPowerDesign>;

using PassListMapper = ChartTable<PassListDesign>;
using StagePassMapper = ChartTable<StagePassDesign>;
using ChallengePassMapper = ChartTable<ChallengePassDesign>;
using PlayTimePassMapper = ChartTable<PlayTimePassDesign>;
using KillCountPassMapper = ChartTable<KillCountPassDesign>;

using PvPSettingMapper = ChartTable<PvPSettingDesign>;
using PvPTierMapper = ChartTable<PvPTierDesign>;
using PvPRewardMapper = ChartTable<PvPRewardDesign>;

using RewardMapper = ChartTable<RewardDesign>;
using RankingRewardMapper = ChartTable<RankingRewardDesign>;
using SpecialRewardMapper = ChartTable<SpecialRewardDesign>;
using StageProbabilityMapper = ChartTable<StageProbabilityDesign>;
using DamageDungeonRankingMapper = ChartTable<RankingRewardDesign>;

using ShopMapper = ChartTable<ShopDesign>;
using ShopPackageMapper = ChartTable<ShopPackageDesign>;
using ShopPackageDateMapper = ChartTable<ShopPackageDateDesign>;
using CouponMapper = ChartTable<CouponDesign>;

using StageBgMapper = ChartTable<StageBgDesign>;
using StageMonsterMapper = ChartTable<StageMonsterDesign>;
using StageSettingMapper = ChartTable<StageSettingDesign>;
using StageChapterMapper = ChartTable<StageChapterDesign>;
using StageWorldMapper = ChartTable<StageWorldDesign>;

using TierupMapper = ChartTable<TierupDesign>;
using TierupAbilityMapper = ChartTable<TierupAbilityDesign>;
using ContestMapper = ChartTable<ContestDesign>;
using ContestAbilityMapper = ChartTable<ContestAbilityDesign>;

using WeaponMapper = ChartTable<WeaponDesign>;
using WeaponCTMapper = ChartTable<WeaponCTDesign>;
using WeaponLevelMapper = ChartTable<WeaponLevelDesign>;
using WeaponMaxUpMapper = ChartTable<WeaponMaxUpDesign>;
using WeaponProficiencyMapper = ChartTable<WeaponProficiencyDesign>;

using ZodoStatMapper = ChartTable<ZodoStatDesign>;
using ZodoPartsMapper = ChartTable<ZodoPartsDesign>;
using ZodoMaxUpMapper = ChartTable<ZodoMaxUpDesign>;
using ZodoCostumeMapper = ChartTable<ZodoCostumeDesign>;

}  // namespace ember
