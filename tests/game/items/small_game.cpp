/*
 * Builds a small game around one player: tables, clock, texts and ability engine. The constructor
 * makes the player, adds the inactive ability object, loads the tables and then adds the services
 * that tests read through. Tests load stored rows with RowOf and the readers, or take the full
 * hero from LoadEquippedHero, and move time with RunFor. Bonuses are worked out on Refresh, so a
 * test that changes a level or an item has to call it before it looks at them.
 */
#include "tests/game/items/small_game.h"

#include "game/core/localization_assistant.h"
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/server/item_readers.h"

namespace ember {
namespace {

// Pairs of a chart's name and its CSV text, whose first line names the columns. A link_param
// column points to a group of param_new, not to a parameter_id, and a group may hold several rows:
// weapon 1101 uses group 11, which is rows 1 to 4. Columns named link with ct pick a column of the
// matching ct table: workout 1 pays at most 40 and uses ct2, so level 1 gives 40 * 0.5 = 20 and
// level 2 gives 40. Changing a figure here changes the expected values in tests that rely on it.
constexpr std::pair<const char*, const char*> kTables[] = {
    {"param_new",
     R"(parameter_id,group,parameter_type,value_kind,value_default,value_lv,ct_total,link_param,link_param_ct
        1,11,1004,2,1000,100,0,0,0
        2,11,1009,1,220,0,0,0,0
        3,11,1004,2,99999,0,0,0,0
        4,11,9001,2,100,0,0,0,0
        5,12,1004,2,500,0,0,0,0
        6,12,1014,1,1.9,0,0,0,0
        7,12,2026,2,1000,0,0,0,0
        8,13,1008,2,0,0,4000,100,2
        9,13,9002,2,10000,0,0,0,0
        10,21,1017,5,2000,0,0,0,0
        11,31,1005,2,2000,1000,0,0,0
        12,32,1014,1,1.9,0,0,0,0
        13,33,1011,2,5000,0,0,0,0
        14,34,2005,2,4000,0,0,0,0
        15,35,2004,6,10.5,30,0,0,0
        16,36,2016,2,10001,0,0,0,0
        17,37,7002,5,500,0,0,0,0
        18,41,1021,2,400,0,0,0,0
        19,42,2004,6,75,3650,0,0,0
        20,51,3001,2,10000,0,0,0,0
        21,52,3001,2,77777,0,0,0,0
        22,56,3006,2,5000,0,0,0,0
        23,57,3007,2,2500,0,0,0,0
        24,61,1008,2,1000,0,0,0,0
        25,62,1005,2,500,0,0,0,0
        26,71,6000,1,0.5,0,0,0,0
        27,71,6001,2,10000,0,0,0,0
        28,72,9001,2,44,0,0,0,0
        29,72,1008,2,500,0,0,0,0
        30,73,9002,2,5000,0,0,0,0
        31,81,8001,1,1.5,0,0,0,0
        32,81,8002,1,1,0,0,0,0
        33,91,1010,2,900,0,0,0,0
        34,92,1022,2,10000,0,0,0,0
        35,95,4004,2,10000,0,0,0,0
        36,96,1005,2,1300,0,0,0,0)"},
    {"param_ct100", "level_id,ct2\n1,0.25\n2,0.5"},
    {"char_set_new",
     "max_level,lv_coin_max,lv_coin_ct,default_atk,lv_atk,default_hp,lv_hp,default_move_spd,default_atk_spd,"
     "strike_move_spd,default_cri_prob,default_cri_dmg,default_skill_time,default_skill_cooltime\n"
     "100,1000,2,10,2,100,10,2,1,3,500,5000,10,60"},
    {"char_upgrade", "upload_id,atk_multiple,hp_multiple\n0,0,0\n1,1.5,2"},
    {"char_maxup", "maxup_id,atk_multiple,hp_multiple\n0,0,0\n1,0.5,1"},
    {"default_ct", "default_level_id,correction2\n0,0\n1,0.1\n2,0.25\n3,0.5"},
    {"default_value", "default_id,set_time,set_prob\n10,120,0\n11,30,0\n12,0,2000"},
    {"rank_power", "power_id,multiple\n1,1\n2,1\n3,0.5\n4,1\n5,0.5\n6,0.5"},
    {"account_level", "account_level_id,exp_need,exp_total\n1,0,10\n2,10,20\n3,30,30"},
    {"stage_set_new",
     R"(stage_id,link_chapter_id,stage_count,NR_count,NR_HP_min,NR_HP_max,NR_reward_core_min,NR_reward_core_max,BR_HP_multiple,BR_reward_multiple,BOSS_HP_multiple,BOSS_reward_multiple
        1,1,10,4,100,1101,10,210,2.5,3,10,5
        2,2,10,4,0,0,0,0,0,0,0,0
        3,3,15,4,0,0,0,0,0,0,0,0)"},
    {"stage_chapter", "chapter_id,link_world_id\n1,1\n2,1\n3,2"},
    {"weapon_new", "weapon_id,type\n1101,1\n2101,2\n2102,2"},
    {"weapon_lv_new",
     "level_id,link_param_use,link_param_passive,link_param_maxup,upgrade_goods01_count\n"
     "1101,11,12,13,7\n2101,21,0,0,7\n2102,0,0,0,7"},
    {"weapon_ct", "level_id,ct1\n1,1.5"},
    {"weapon_maxup",
     "maxup_id,link_weapon_id,maxup_level,upgrade_goods01_count\n1,1101,\"10,20,30\",\"5,8\""},
    {"wp_grade", "grade_id,link_param,link_ring_param,link_neck_param\n1,0,0,0\n2,71,72,73"},
    {"acc", "acc_id,acc_type,acc_grade,link_param\n3001001,1,1,61\n4001001,2,1,62"},
    {"acc_up", "up_id,acc_grade,acc_level,upgrade_prob\n1,1,1,9000\n2,1,2,8000\n3,2,3,7000"},
    {"art", "art_id,maxlevel,link_param\n1,3,31\n2,3,32\n3,3,33\n4,3,34\n5,3,35\n8,3,36\n9,3,37"},
    {"costume", "costume_id,maxlevel,link_param,core_max,link_core_ct\n1,2,41,100,1\n2,2,42,100,1"},
    {"costume_ct", "level_id,ct1\n1,0.25\n2,1"},
    {"char_skill",
     R"(skill_id,max_level,lock_type,lock_value,link_param,special_coin01_max,link_special_coin01_ct
        1,3,0,0,51,200,1
        2,3,0,0,52,200,1
        6,3,1,11,56,200,1
        7,3,2,8,57,200,1)"},
    {"skill_ct", "level_id,ct1\n1,0.125\n2,0.5"},
    {"tier_up",
     "tier_id,link_param,condition_stage,condition_level,stat_max_level\n0,81,0,0,0\n1,81,5,2,2\n2,81,9,4,4"},
    {"tier_stat", "stat_id,MAX_level,link_param,lvup_goods_max\n1,4,91,50"},
    {"tier_ct", "level_id,ct1\n1,0.5"},
    {"tier_ga", "tier_game_id,unlock_tier\n1,1\n2,2"},
    {"tier_ga_stat", "game_stat_id,link_param,stat_grade\n7,92,5"},
    {"zodo_stat", "zodo_stat_id,link_parts,maxlevel,link_param\n1,1,5,95"},
    {"zodo_costume", "zodo_costume_id,maxlevel,link_param\n1,5,96"},
    {"workout_new",
     "workout_id,max_lv,reward_time,lvup_coin_max,link_coin_ct,get_coin_max,link_get_coin_ct\n"
     "1,2,30,1000,1,40,2\n2,2,600,1000,1,4000,2"},
    {"workout_ct", "level_id,ct1,ct2\n1,0.25,0.5\n2,1,1"},
    {"buff", "buff_id,multiple_value,buff_time\n1,2,1800\n2,1.5,1800\n3,3,1800\n4,4,1800"},
    {"special_set", "special_id,battle_time\n1,90"},
    // Gold, which the workouts pay.
    {"goods", "goods_id,ui_grade\n2,1"},
};

// The reference member has to be bound in the initializer list, so making the player and handing
// it out is one call. The player exists before the ability engine, because user is declared above
// ability.
CurrentUser& NewLiveUser() {
    CurrentUser::SetMain(std::make_unique<CurrentUser>());
    return CurrentUser::main();
}

}  // namespace

// The engine's object is inactive, so that it does not go on to write the ranking.
SmallGame::SmallGame()
    : user(NewLiveUser()), ability(scene.root().AddChild("abilities", false).Add<AbilityAssistant>()) {
    // The player and the ability engine are already there at this point, but nothing has been read
    // for the player yet. The readers come after this loop.
    for (const auto& [chart, csv] : kTables) charts.Set(chart, csv);
    // Points into the table that the loop has just loaded, so it cannot move above it.
    StageSettingDesign::selected = &ChartAssistant::main().stage_setting.front();
    Object& services = scene.root().AddChild("services");
    // Noon in UTC is 21:00 local time on the last day of January, so a test that passes three
    // hours crosses both a day and a month.
    services.Add<TrueTime>().SetTime(ToTicks({2030, 1, 31, 12}), 9 * kTicksPerHour);
    // Only the keys listed here have a text. {0} marks the place of the value.
    services.Add<LocalizationAssistant>().Use({
        {"parameter/1/kind_lvup", "+{0}"},
        {"parameter/2/kind_lvup", "+{0}%"},
        {"UI/stat/second", "s"},
        {"UI/Spec_up/skill/locktype_2", "Unlocks at core level {0}"},
        {"world/2/name", "Dunes"},
        {"chapter/3/name", "Oasis"},
        {"stage/num_stage", "Stage {0}"},
    });
    // Even the first accessories go through the reader used for stored rows, after the tables are
    // in.
    ReadAccessories(user, RowOf(CurrentUser::PlayerAccessories::FirstRow()));
}

SmallGame::~SmallGame() {
    // The player is destroyed here, before the scene and the charts, which are members and go
    // after this body. The reference user must not be used from here on.
    CurrentUser::SetMain(nullptr);
}

StoredRow SmallGame::RowOf(const TableParam& columns) {
    TypedColumn::Members members(columns.begin(), columns.end());
    // Copies the columns, so the caller's table stays as it is, and adds the two inDate columns to
    // them, so tests name only the columns they care about.
    members.emplace_back("inDate", "2030-01-01T00:00:00.000Z");
    members.emplace_back("owner_inDate", "2030-01-01T00:00:00.000Z");
    return TestRows::Stored(Row(std::move(members)));
}

void SmallGame::LoadEquippedHero() {
    // Core level 7 is one short of the 8 that skill 7 asks for in char_skill, so that lock stays
    // closed.
    user.set_rir_level(9);
    user.set_core_level(7);
    user.set_core_maxup_level(1);
    // Grade 2 is the row of wp_grade that links bonuses, for weapon, ring and neck alike. Grade 1
    // links none.
    ReadWeapons(user, RowOf({{"grade", 2}, {"wp_1101", "3,1,1"}, {"wp_2101", "1,1,0"}}));
    ReadAccessories(user,
                    RowOf({{"r_grade", 2}, {"p_grade", 2}, {"r_3001001", "1,1"}, {"p_4001001", "1,1"}}));
    // The stored 9 is above the maxlevel of 3 that the art table gives.
    ReadArts(user, RowOf({{"art_01", 9}, {"art_02", 1}, {"art_03", 1}, {"art_04", 1}}));
    ReadCostumes(user, RowOf({{"cs_01", 1}}));
    ReadSkills(
        user,
        RowOf({{"skill_damage", 1}, {"skill_muscle_01", 1}, {"skill_muscle_02", 1}, {"skill_time", 1}}));
    ReadZodo(user, RowOf({{"cs_01", 1},
                          {"skill_01", 1},
                          {"parts_head", 1},
                          {"parts_cockpit", 1},
                          {"parts_body", 1},
                          {"parts_leg", 1}}));
    ReadTier(user, RowOf({{"grade", 1}, {"a_1", 1}}));
    ReadContests(user, RowOf({{"c_1", "0,7,0"}}));
    // Has to come last, after all the sources above are loaded, or their bonuses would be missing
    // from the totals.
    ability.Refresh();
}

void SmallGame::RunFor(double seconds, double frame) {
    // Runs whole frames, so a length that is no multiple of the frame is overrun: 1 s in frames of
    // 0.3 takes four, or 1.2 s. The default 0.25 is exact in binary, so 30 s are exactly 120
    // frames. The frame must be above zero, or the loop would not end.
    for (double left = seconds; left > 0; left -= frame) {
        scene.Update(frame);
        scene.EndFrame();
    }
}

}  // namespace ember
