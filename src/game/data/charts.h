/*
 * Gathers the game's tables in one plain struct, where a default initializer hands each table the
 * name of its chart, so a fresh value knows its names before any row is loaded. Two members are
 * single records instead of tables. They carry no name, so only the comment beside them ties them
 * to a chart. Member and chart names often differ: renaming a member leaves its chart alone, while
 * editing the quoted string points the table at another chart.
 */
#pragma once

#include "game/data/mappers.h"

namespace ember {

// All of the game's data tables, each with the name of its chart. They start empty.
struct Charts {
    AccessoryMapper accessory{"acc"};
    AccessoryUpgradeMapper accessory_upgrade{"acc_up"};

    AccountLevelMapper account_level{"account_level"};
    ContentLockMapper content_lock{"content_lock"};
    CountryMapper country{"country"};
    // The chart's name has nothing in common with the member's, so a search for one does not lead
    // to the other.
    AliasMapper alias{"chat_title"};

    AgitSettingMapper agit_setting{"DG_agit"};
    AgitStageMapper agit_stage{"DG_agit_stg"};

    ArtBuyMapper art_buy{"art_buy"};
    ArtMapper art{"art"};
    // Easily confused with art_buy above, whose chart has the same name without "_list".
    ArtProbabilityMapper art_probability{"art_buy_list"};

    AttendanceMapper attendance{"attendance"};
    // The ending "_new", here and further down, is part of the chart's name and has to stay. This
    // chart is separate from "attendance", not a newer spelling of it.
    AttendanceWeekMapper attendance_week{"attend_new"};
    YoutubeMapper youtube{"youtube_list"};
    SpinWheelMapper spinwheel{"roulette"};

    SkillCTMapper skill_ct{"skill_ct"};
    CostumeCTMapper costume_ct{"costume_ct"};
    ParameterCTMapper100 parameter_ct_100{"param_ct100"};
    WorkoutCTMapper workout_ct{"workout_ct"};
    DefaultCTMapper default_ct{"default_ct"};
    // The chart follows the member's name here, not the type's.
    RirZCTMapper zodo_ct{"zodo_ct"};
    TierupCTMapper tierup_ct{"tier_ct"};

    SpecialStageMapper special_stage{"special_stage"};
    SpecialWaveMapper special_wave{"special_wave"};
    SpecialSettingMapper special_setting{"special_set"};

    // The codec fills a single record from position 0 alone: further rows are ignored, and a chart
    // without rows is an error, whereas a table accepts having none.
    BrotherDungeonDesign brother_dungeon;  // the first row of "DG_wp"
    BrotherDungeonMonstersMapper brother_dungeon_monsters{"DG_wp_list"};
    HugeBossMapper huge_boss{"bigboss"};
    DamageDungeonMapper damage_dungeon{"DG_tr"};
    DamageDungeonRewardMapper damage_dungeon_reward{"DG_tr_reward"};

    // Four gachas share one layout of settings, goods, ads and probabilities. Their charts differ
    // by a letter after "gacha": none for weapon, "g" for maxup, "r" for ring and "n" for pendant.
    // So the ring goods are in "gacha_r_goods". The settings break the pattern, as only the weapon
    // chart ends in "_setting".
    WeaponGachaSettingMapper weapon_gacha_setting{"gacha_setting"};
    MaxupGachaSettingMapper maxup_gacha_setting{"gacha_g"};
    RingGachaSettingMapper ring_gacha_setting{"gacha_r"};
    PendantGachaSettingMapper pendant_gacha_setting{"gacha_n"};
    WeaponGachaGoodsMapper weapon_gacha_goods{"gacha_goods"};
    MaxupGachaGoodsMapper maxup_gacha_goods{"gacha_g_goods"};
    RingGachaGoodsMapper ring_gacha_goods{"gacha_r_goods"};
    PendantGachaGoodsMapper pendant_gacha_goods{"gacha_n_goods"};
    WeaponGachaADSMapper weapon_gacha_ads{"gacha_ad"};
    MaxupGachaADSMapper maxup_gacha_ads{"gacha_g_ad"};
    RingGachaADSMapper ring_gacha_ads{"gacha_r_ad"};
    PendantGachaADSMapper pendant_gacha_ads{"gacha_n_ad"};
    // Only the weapon chart ends in "_ui" here; the other three stop at "_prob".
    WeaponGachaProbabilityUIMapper weapon_gacha_probability_ui{"gacha_prob_ui"};
    MaxupGachaProbabilityUIMapper maxup_gacha_probability_ui{"gacha_g_prob"};
    RingGachaProbabilityUIMapper ring_gacha_probability_ui{"gacha_r_prob"};
    PendantGachaProbabilityUIMapper pendant_gacha_probability_ui{"gacha_n_prob"};

    GoodsMapper goods{"goods"};
    PackageItemMapper package_item{"pkg_item"};
    BoxMapper box{"box"};
    MaxupItemMapper maxup_item{"item_mix"};
    ExchangeMapper exchange{"exchange"};
    ExchangeListMapper exchange_list{"exchange_list"};

    CharacterSettingDesign character_setting_design;  // the first row of "char_set_new"
    CharacterUpgradeMapper character_upgrade{"char_upgrade"};
    CharacterMaxUpMapper character_maxup{"char_maxup"};
    SkillMapper skill{"char_skill"};
    CostumeMapper costume{"costume"};
    WorkoutMapper workout{"workout_new"};

    MissionMapper mission{"mission"};
    NewbieMapper newbie{"newbie"};

    ParameterMapper parameter{"param_new"};
    BuffMapper buff{"buff"};
    DefaultValueMapper default_value{"default_value"};
    RankPowerMapper rank_power{"rank_power"};

    // The member pass_list reads "pass", while the chart called "pass_list" belongs to stage_pass
    // on the next line. Matching them by name would swap the two tables' data.
    PassListMapper pass_list{"pass"};
    StagePassMapper stage_pass{"pass_list"};
    ChallengePassMapper challenge_pass{"challenge"};
    PlayTimePassMapper playtime_pass{"pass_playtime"};
    KillCountPassMapper killcount_pass{"pass_killcount"};

    PvPSettingMapper pvp_setting{"pvp_set"};
    PvPTierMapper pvp_tier{"pvp_tier"};
    PvPRewardMapper pvp_reward{"pvp_reward"};

    RewardMapper reward{"reward"};
    RankingRewardMapper ranking_reward{"rank_ui"};
    SpecialRewardMapper special_reward{"sp_reward_set"};
    StageProbabilityMapper stage_probability{"stage_prob"};
    // Kept with the rewards, though its chart shares the "DG_tr" prefix with the damage dungeon
    // tables above.
    DamageDungeonRankingMapper damage_dungeon_ranking_reward{"DG_tr_rank"};

    ShopMapper shop{"shop"};
    ShopPackageMapper shop_package{"shop_package"};
    // "package" is shortened in this chart's name but not in that of shop_package.
    ShopPackageDateMapper shop_package_date{"shop_pkg_date"};
    CouponMapper coupon{"coupon"};

    StageBgMapper stage_bg{"stage_bg"};
    StageMonsterMapper stage_monster{"stage_mon_new"};
    StageSettingMapper stage_setting{"stage_set_new"};
    StageChapterMapper stage_chapter{"stage_chapter"};
    StageWorldMapper stage_world{"stage_world"};

    TierupMapper tierup{"tier_up"};
    TierupAbilityMapper tierup_ability{"tier_stat"};
    // The contest charts also begin with "tier_", so that prefix alone does not mark a tierup
    // table.
    ContestMapper contest{"tier_ga"};
    ContestAbilityMapper contest_ability{"tier_ga_stat"};

    WeaponMapper weapon{"weapon_new"};
    // Stands with the weapon tables, apart from the other ct tables above.
    WeaponCTMapper weapon_ct{"weapon_ct"};
    WeaponLevelMapper weapon_level{"weapon_lv_new"};
    WeaponMaxUpMapper weapon_maxup{"weapon_maxup"};
    // "wp" means a weapon table only here: "DG_wp" and "DG_wp_list" belong to the brother dungeon.
    WeaponProficiencyMapper weapon_proficiency{"wp_grade"};

    ZodoStatMapper zodo_stat{"zodo_stat"};
    ZodoPartsMapper zodo_parts{"zodo_parts"};
    ZodoMaxUpMapper zodo_maxup{"zodo_maxup"};
    ZodoCostumeMapper zodo_costume{"zodo_costume"};
};

}  // namespace ember
