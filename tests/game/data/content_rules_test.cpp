// What the game takes for granted about the shipped tables, beyond their links.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "base/csv.h"
#include "base/files.h"
#include "base/numbers.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/parameter_id.h"
#include "game/data/ids/quest_id.h"
#include "tests/game/support/test_charts.h"

// Checks a condition on each `row` of a table; a failure names the table and the row.
#define EXPECT_EACH(table, condition) \
    for (const auto& row : (table))   \
    EXPECT_TRUE(condition) << (table).name() << ", row " << &row - (table).begin() + 1

namespace ember {
namespace {

bool Within(auto value, double low, double high) {
    return static_cast<double>(value) >= low && static_cast<double>(value) <= high;
}

// The keys run from `first` without gaps, in order, at least as far as `last` and at most to `most`.
void ExpectKeys(const auto& table, int first, int last, int most = std::numeric_limits<int>::max()) {
    // The last key is first + size - 1, so this asks that it reach `last`: from 1 to 30 takes at
    // least 30 rows, and from 0 to 1 at least two.
    EXPECT_GT(first + std::ssize(table), last) << table.name();
    EXPECT_LE(first + std::ssize(table) - 1, most) << table.name();
    for (int position = 0; position < std::ssize(table); ++position) {
        // ASSERT leaves only this function. One missing row shifts every key after it and would
        // otherwise be reported for each of them, while the caller still goes on to its next
        // table.
        ASSERT_EQ(table.keys()[position], first + position) << table.name() << ", row " << position + 1;
    }
}

// Holds for the first row, and for a later one if it stands in `relation` to the row before.
bool Follows(const auto& table, const auto& row, const auto& relation) {
    // Finds the neighbour through the address of `row`, so `row` must be a reference into the
    // table itself and not a copy.
    return &row == table.begin() || relation(*(&row - 1), row);
}

// Compares neighbouring rows column by column. Equal prices pass, and rows with different numbers
// of columns fail: {10, 5} may be followed by {10, 6} but not by {11, 4}.
void ExpectRising(const auto& curve) {
    const auto rises = [](const auto& before, const auto& row) {
        return std::ranges::equal(before.ct, row.ct, std::less_equal{});
    };
    EXPECT_EACH(curve, Follows(curve, row, rises));
}

// Holds the built tables and works out from them the limits that the tests compare against. Bonus
// gives what one parameter group yields, and Obtainable adds that up over the things a player can
// own, so a new source of bonuses has to be added there too or the limits come out too low.
class ContentRules : public testing::Test {
protected:
    ContentRules() { test_charts_.UseBuiltContent(); }

    // Stages are counted on through the chapters: with counts of 10, 10 and 20 the last stage is
    // 40. Locks and tiers are checked against this number, not against a chapter id.
    int LastStage() const {
        int stages = 0;
        for (const auto& chapter : charts.stage_setting) stages += chapter.stage_count;
        return stages;
    }

    const ParameterDesign* Parameter(int group, int type) const {
        return charts.parameter.FindIf([&](const auto& row) {
            return row.group == group && static_cast<int>(row.parameter_type) == type;
        });
    }

    // What the rows of a group give of a parameter at a level.
    double Bonus(int group, int type, int level) const {
        // Several rows may feed the same parameter, and all of them count. Level 1 gives the
        // default alone: a default of 50 and 5 a level make 50 + 5 * 9 = 95 at level 10. No
        // matching row gives 0.
        double total = 0;
        for (const auto& row : charts.parameter) {
            if (row.group == group && row.parameter_type == type)
                total += row.value_default + row.value_level * (level - 1);
        }
        return total;
    }

    // The most of a parameter that a player can gather.
    double Obtainable(int type) const {
        // An upper limit rather than one player's real sum: sources that add up go through `add`,
        // and those that exclude one another go through `best`.
        double total = 0;
        const auto add = [&](int group, int level) { total += Bonus(group, type, level); };
        // Of these, one counts at a time.
        const auto best = [&](const auto& rows, const auto& bonus) {
            double most = 0;
            for (const auto& row : rows) most = std::max(most, bonus(row));
            total += most;
        };
        for (const auto& art : charts.art) add(art.link_param, art.max_level);
        for (const auto& costume : charts.costume) add(costume.link_param, costume.max_level);
        for (const auto& skill : charts.skill) add(skill.link_param, skill.max_level);
        for (const auto& ability : charts.tierup_ability) add(ability.link_param, ability.max_level);
        for (const auto& stat : charts.zodo_stat) add(stat.link_param, stat.max_level);
        for (const auto& costume : charts.zodo_costume) add(costume.link_parm_index, costume.max_level);
        // Counts as if each ability filled all three slots of every contest row. With 2 contest
        // rows, an ability worth 10 adds 6 * 10 = 60.
        for (const auto& ability : charts.contest_ability) {
            for (size_t slot = 0; slot < 3 * charts.contest.size(); ++slot) add(ability.link_param, 1);
        }
        for (const auto& weapon : charts.weapon_level) {
            for (int group : {weapon.link_param_use, weapon.link_param_passive, weapon.link_param_maxup}) {
                add(group, charts.weapon_ct.back().level);
            }
        }
        std::map<int, int> top_level;
        // A step leads from its level to the next, so steps 1 to 9 of a grade end at level 10.
        // Later rows overwrite earlier ones, which works because the levels of a grade rise
        // through the table, as AHigherIdIsBetterEquipment checks.
        for (const auto& step : charts.accessory_upgrade) top_level[step.grade] = step.level + 1;
        for (const AccessoryType kind : {AccessoryType::ring, AccessoryType::pendant}) {
            best(charts.accessory.Where([&](const auto& row) { return row.type == kind; }),
                 [&](const auto* row) { return Bonus(row->link_param, type, top_level[row->grade]); });
        }
        // The best is sought for each link apart, so the weapon, ring and pendant bonuses may come
        // from three different rows.
        for (int WeaponProficiencyDesign::* link :
             {&WeaponProficiencyDesign::link_weapon_param, &WeaponProficiencyDesign::link_ring_param,
              &WeaponProficiencyDesign::link_pendant_param}) {
            best(charts.weapon_proficiency, [&](const auto& row) { return Bonus(row.*link, type, 1); });
        }
        best(charts.tierup, [&](const auto& row) { return Bonus(row.link_param, type, 1); });
        return total;
    }

    // Checks a summon track, and that the rates it shows are those of the cards it draws from.
    void ExpectTrack(const auto& levels, const auto& goods, const auto& ads, const auto& rates,
                     const auto& grade_of) const {
        ExpectKeys(levels, 1, 1);
        ExpectKeys(goods, 1, 1);
        ExpectKeys(ads, 1, 1);
        EXPECT_LE(levels.size(), 15u);
        EXPECT_EQ(levels.front().start_count, 0);
        // The counts must run on without a gap or an overlap, so that each count from 0 to the end
        // of the last row belongs to one level: a level that ends at 49 is followed by one that
        // starts at 50.
        const auto joins = [](const auto& before, const auto& row) {
            return row.start_count == before.last_count + 1;
        };
        EXPECT_EACH(levels,
                    Follows(levels, row, joins) && row.last_count > row.start_count && row.goods_count >= 1);
        for (const auto& level : levels) {
            SCOPED_TRACE(fmt::format("{}, level {}", rates.name(), level.level));
            const auto card =
                CsvTable::Load(BuiltContentFolder() / fmt::format("cards/gacha_{}.csv", level.link_prob));
            // Cards can share a grade, so their weights are added up by grade: cards of 20, 10 and
            // 10 in grades 1, 1 and 2 give 30 and 10, to be shown as 75 and 25 percent.
            std::map<int, double> weights;
            double total = 0;
            for (const auto& line : card.rows) {
                const auto weight = Parse<double>(line[card.ColumnIndex("weight")]);
                EXPECT_GT(weight, 0);
                weights[grade_of(Parse<int>(line[card.ColumnIndex("link_kind_value")]))] += weight;
                total += weight;
            }
            const auto shown = rates.Where([&](const auto& rate) { return rate.level == level.level; });
            // The sizes are compared first because the loop below walks the shown rows only and
            // could miss a grade that is drawn but not shown. A mismatch ends the whole check,
            // later levels included.
            ASSERT_EQ(shown.size(), weights.size());
            for (int grade = 1; const auto* rate : shown) {
                EXPECT_EQ(rate->grade, grade);
                EXPECT_NEAR(rate->percent, 100 * weights[grade++] / total, 1e-4);
            }
        }
    }

    TestCharts test_charts_;
    const Charts& charts = ChartAssistant::main();
};

TEST_F(ContentRules, KeysRunWithoutGaps) {
    const auto from = [](int first, int last, const auto&... tables) {
        (ExpectKeys(tables, first, last), ...);
    };
    // Passing `last` as the most as well fixes the size: 0 to 196 means exactly 197 rows.
    const auto exactly = [](int first, int last, const auto&... tables) {
        (ExpectKeys(tables, first, last, last), ...);
    };
    from(0, 1, charts.character_upgrade, charts.character_maxup, charts.default_ct);
    ExpectKeys(charts.tierup, 0, 1, 10);
    exactly(0, 196, charts.country);
    from(1, 1, charts.special_reward, charts.special_setting, charts.agit_setting, charts.damage_dungeon,
         charts.spinwheel, charts.zodo_maxup, charts.account_level, charts.weapon_ct, charts.skill_ct,
         charts.costume_ct, charts.workout_ct, charts.zodo_ct, charts.tierup_ct, charts.contest_ability);
    exactly(1, 2, charts.art_buy);
    exactly(1, 4, charts.buff, charts.zodo_parts);
    from(1, 5, charts.stage_world);
    exactly(1, 6, charts.rank_power, charts.zodo_costume);
    exactly(1, 7, charts.skill, charts.zodo_stat, charts.attendance_week);
    exactly(1, 11, charts.weapon_proficiency);
    exactly(1, 30, charts.workout);
    from(1, 30, charts.special_stage, charts.agit_stage, charts.huge_boss, charts.brother_dungeon_monsters,
         charts.damage_dungeon_reward);
    exactly(1, 33, charts.costume);
    exactly(1, 39, charts.art);
    from(1, 60, charts.newbie);
    from(1, 100, charts.stage_setting, charts.stage_chapter, charts.parameter_ct_100);
    exactly(301, 310, charts.maxup_item);
}

TEST_F(ContentRules, TheIdsAndKindsTheCodeNamesAreThere) {
    std::vector<int> goods = {1, 2, 100, 201, 202, 401, 402, 1001, 2001, 2002, 2003, 4001};
    for (const auto& [first, last] : {std::pair{301, 310}, {901, 904}, {1003, 1008}}) {
        for (int id = first; id <= last; ++id) goods.push_back(id);
    }
    // Walks the ids and not the rows, since EXPECT_EACH visits only rows that exist and could not
    // notice a missing one.
    for (int id : goods) EXPECT_TRUE(charts.goods.Contains(id)) << "goods " << id;
    EXPECT_EACH(charts.goods, Within(row.ui_grade, 1, 10));

    struct Ticket {
        std::string_view table;
        int id;
        int expected;
    };
    const std::vector<Ticket> tickets = {
        {"special_set", static_cast<int>(charts.special_setting.At(1).ticket_id), 203},
        {"DG_agit", charts.agit_setting.At(1).ticket_id, 4002},
        {"DG_wp", static_cast<int>(charts.brother_dungeon.ticket_id), 1004},
    };
    for (const Ticket& ticket : tickets) EXPECT_EQ(ticket.id, ticket.expected) << ticket.table;
    EXPECT_EACH(charts.huge_boss, static_cast<int>(row.ticket_id) == 2003);
    EXPECT_EACH(charts.agit_stage, row.reward_id == 4001);
    EXPECT_EACH(charts.brother_dungeon_monsters, Within(static_cast<int>(row.reward_id_02), 301, 309));

    // Both hands, rings and pendants each have every grade.
    std::map<int, std::set<int>> weapon_grades, accessory_grades;
    for (const auto& weapon : charts.weapon) weapon_grades[weapon.type].insert(weapon.grade);
    for (const auto& accessory : charts.accessory) {
        accessory_grades[static_cast<int>(accessory.type)].insert(accessory.grade);
    }
    const std::set<int> grades = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // ElementsAre also fixes the keys, so a third type of weapon or a grade 11 fails just as a
    // missing grade does.
    EXPECT_THAT(weapon_grades, testing::ElementsAre(testing::Pair(1, grades), testing::Pair(2, grades)));
    EXPECT_THAT(accessory_grades, testing::ElementsAre(testing::Pair(1, grades), testing::Pair(2, grades)));

    EXPECT_EACH(charts.attendance_week, row.reward_type == 1 || row.reward_type == 3 || row.reward_type == 5);
    EXPECT_EACH(charts.youtube, Within(row.menu, 1, 3));
    std::set<int> offers;
    EXPECT_EACH(charts.shop_package_date, offers.insert(row.index).second);

    const auto percent = [&](int group) {
        const auto rows = charts.parameter.Where([&](const auto& line) { return line.group == group; });
        // The test for rows comes first because all_of holds for an empty list, so a link to a
        // group without rows would pass.
        return !rows.empty() && std::ranges::all_of(rows, [](const auto* line) {
            return line->value_kind == 2 || line->value_kind == 5;
        });
    };
    EXPECT_EACH(charts.tierup_ability, percent(row.link_param));
    std::set<bool> art_kinds;
    for (const auto& art : charts.art) art_kinds.insert(art.is_high_quality);
    EXPECT_EQ(art_kinds.size(), 2u);
    const auto rises = [](const auto& before, const auto& row) {
        return row.unlock_stat_count > before.unlock_stat_count;
    };
    EXPECT_EACH(charts.zodo_maxup, Follows(charts.zodo_maxup, row, rises));

    EXPECT_EACH(charts.stage_pass, row.group == 1 || row.group == 2);
    EXPECT_EACH(charts.playtime_pass, row.group == 500);
    EXPECT_EACH(charts.killcount_pass, row.group == 600);
    EXPECT_EQ(charts.zodo_costume.At(1).defalt, 1);
    // Comparing the two answers works both ways: row 1 must carry the flag, and no other row may.
    EXPECT_EACH(charts.zodo_costume, (row.defalt == 1) == (row.id == 1));
}

TEST_F(ContentRules, TheRoadCanBePlayed) {
    const auto& road = charts.stage_setting;
    // A chapter needs more rounds than can be taken off it: if 3 can be gathered, a normal_count
    // of 3 fails and 4 leaves one.
    const double fewer_rounds = Obtainable(2028);
    // The ranges may touch but not overlap: after a chapter that ends at 500, the next may start
    // at 500 but not at 499.
    const auto harder = [](const auto& before, const auto& row) {
        return row.normal_min_hp >= before.normal_max_hp;
    };
    EXPECT_EACH(road, row.id == row.chapter_id && row.stage_count > 0 && row.normal_count > fewer_rounds);
    EXPECT_EACH(
        road, Follows(road, row, harder) && row.normal_min_hp >= 1 && row.normal_max_hp > row.normal_min_hp);
    EXPECT_EACH(road, row.normal_reward_core_max > row.normal_reward_core_min);
    EXPECT_EACH(road,
                row.boss_limit_time > 0 && row.boss_scale > 0 && Within(row.boss_knockback_prob, 0, 101));
    const auto onward = [](const auto& before, const auto& row) { return row.world_id >= before.world_id; };
    EXPECT_EACH(charts.stage_chapter, Follows(charts.stage_chapter, row, onward));
    EXPECT_EACH(charts.stage_monster, !row.monsters.back().empty());
    EXPECT_EACH(charts.special_wave, row.mon_hp > 0 && row.mon_attack_speed > 0 && row.mon_move_speed > 0);
    EXPECT_EACH(charts.special_stage, row.unlock_chapter < road.back().id);
    EXPECT_EACH(charts.huge_boss, row.hp > 0 && row.attack_speed > 0);

    int drops = 0;
    // The shares are laid end to end over the rolls, as stage_drop_test shows, so it is the
    // running total that must stay within 100,000: 60,000 and 40,000 fit, and a third row of 1
    // fails.
    EXPECT_EACH(charts.stage_probability, row.id > 0 && (drops += row.percent) <= 100'000);
    for (int id : {1, 10, 11, 12}) EXPECT_TRUE(charts.default_value.Contains(id)) << id;
    for (int type : {3, 4}) {
        EXPECT_TRUE(charts.default_value.FindIf(
            [&](auto& row) { return row.value_type == type && row.set_time > 0; }));
    }
    // Here neighbours share their border, unlike the summon tracks, where the next level starts
    // one higher: a level up to 100 is followed by one from 100.
    const auto joins = [](const auto& before, const auto& row) { return row.min == before.max; };
    EXPECT_EQ(charts.account_level.front().min, 0);
    EXPECT_EACH(charts.account_level, Follows(charts.account_level, row, joins) && row.min < row.max);
}

TEST_F(ContentRules, EveryLockAndTierCanBeReached) {
    for (int id = 1001; id <= 1009; ++id) EXPECT_TRUE(charts.content_lock.Contains(id)) << id;
    for (int id = 2001; id <= 2012; ++id) EXPECT_TRUE(charts.content_lock.Contains(id)) << id;
    EXPECT_EACH(charts.content_lock,
                static_cast<int>(row.lock_type) == 1 && Within(row.lock_value, 1, LastStage()));

    const int abilities = std::ssize(charts.tierup_ability);
    EXPECT_EACH(charts.tierup, Within(row.condition_stage, 1, LastStage()));
    // The levels are added up over all abilities, so with 4 abilities held to 10 in a tier, that
    // tier may ask for 40 at most.
    EXPECT_EACH(charts.tierup, row.condition_level <= abilities * row.max_ability_level);
    // An ability that stopped short of the last tier's cap would make the product above promise
    // levels that cannot be had.
    EXPECT_EACH(charts.tierup_ability, row.max_level >= charts.tierup.back().max_ability_level);
    EXPECT_EACH(charts.zodo_maxup,
                row.unlock_stat_count <= charts.zodo_stat.At(row.unlock_stat_id).max_level);
    const int hero_levels = charts.character_setting_design.max_level;
    // The lock type picks the scale: 1 is measured against the hero's levels, and another type
    // against the last character_upgrade row.
    EXPECT_EACH(charts.skill,
                row.lock_value <= (row.lock_type == 1 ? hero_levels : charts.character_upgrade.back().id));
    // The limit is every piece at its top level: 20 weapons that go to level 100 allow 2,000. The
    // accessories are halved because rings and pendants count apart, which takes the two kinds to
    // be equal in number.
    EXPECT_EACH(
        charts.weapon_proficiency,
        Within(row.wp_exp, 1, charts.weapon.size() * charts.weapon_ct.back().level) &&
            Within(row.acc_exp, 1, charts.accessory.size() / 2 * charts.accessory_upgrade.back().level));
}

TEST_F(ContentRules, PricesNeverFallAndCoverEveryLevel) {
    [](const auto&... curves) { (ExpectRising(curves), ...); }(
        charts.default_ct, charts.skill_ct, charts.costume_ct, charts.workout_ct, charts.zodo_ct);
    const auto& hero = charts.character_setting_design;
    EXPECT_TRUE(Within(hero.correction_coin_ct, 1, 7));
    // The keys of default_ct start at 0, so its size is one more than its last key. A hero who can
    // reach level 100, and 20 more from bonuses, needs 121 rows.
    EXPECT_GT(charts.default_ct.size(), hero.max_level + Obtainable(1014) + Obtainable(1016));
    EXPECT_EACH(charts.skill, row.link_special_coin01_ct == 1);
    EXPECT_EACH(charts.costume, row.link_core_ct == 1 && Within(row.type, 1, 2));
    EXPECT_EACH(charts.workout, Within(row.link_coin_ct, 1, 31) && Within(row.link_get_coin_ct, 1, 31));
    EXPECT_EACH(charts.zodo_stat, Within(row.cost_value_ct, 1, 2) && Within(row.parts_id, 1, 5));
    EXPECT_EACH(charts.zodo_costume, Within(row.link_upgrade_ct, 1, 2));
    // The maxup level may stay or go up by one: 3 to 4 passes, while 3 to 5 would skip a level and
    // 4 to 3 would fall back.
    const auto steps = [](const auto& before, const auto& row) {
        return Within(row.link_maxup_level - before.link_maxup_level, 0, 1);
    };
    EXPECT_EACH(charts.character_upgrade, Follows(charts.character_upgrade, row, steps));
}

TEST_F(ContentRules, BonusesFeedTheirParametersAndNoDecreaseOverflows) {
    EXPECT_EACH(charts.parameter, !TryParse<int>(NameOf(static_cast<ParameterID>(row.parameter_type))));
    EXPECT_EACH(charts.parameter, Within(row.value_kind, 1, 6));
    // A default of 0 adds nothing at level 1, so it is let through only with link_param 100 and a
    // link_param_ct from 1 to 6.
    EXPECT_EACH(charts.parameter,
                row.value_default > 0 || (row.link_param == 100 && Within(row.link_param_ct, 1, 6)));
    // The parameter is numbered after the skill: skill 4 needs type 3004 in its own group.
    EXPECT_EACH(charts.skill, Parameter(row.link_param, 3000 + row.id));
    EXPECT_EACH(charts.tierup,
                row.id == 0 || (Parameter(row.link_param, 8001) && Parameter(row.link_param, 8002)));
    EXPECT_EACH(charts.weapon_proficiency,
                Parameter(row.link_weapon_param, 6000) && Parameter(row.link_weapon_param, 6001) &&
                    Parameter(row.link_ring_param, 9001) && Parameter(row.link_ring_param, 1008) &&
                    Parameter(row.link_pendant_param, 9002) && Parameter(row.link_pendant_param, 1008));
    // Each stat must feed exactly one of these types, which is then struck off, so two stats that
    // feed the same one fail at the second. KeysRunWithoutGaps holds the stats to seven, so one of
    // the eight types is left over.
    for (std::multiset<int> unused = {1005, 1011, 1021, 1022, 4001, 4002, 4003, 4004};
         const auto& stat : charts.zodo_stat) {
        EXPECT_EQ(std::erase_if(unused, [&](int type) { return Parameter(stat.link_param, type); }), 1u)
            << stat.id;
    }
    // The sum over all sources is what matters: two decreases of 5,000 are each small enough alone
    // but fail together.
    for (int decrease : {1017, 1018, 1020, 2001, 2003, 4001, 5004, 7002})
        EXPECT_LT(Obtainable(decrease), 10'000) << decrease;
    EXPECT_LT(Obtainable(3003), charts.character_setting_design.skill_cooltime);
    EXPECT_EACH(charts.art_probability, row.percent > 0);
    EXPECT_EACH(charts.contest_ability, Within(row.grade, 1, 5) && row.probability >= 0);
}

// The combat power adds up six terms, each raised to its exponent. The chances and speeds are at most what a
// player can gather; no hit is let come near a million times the last boss's hit points.
TEST_F(ContentRules, TheTopCombatPowerFitsItsRanking) {
    const auto& last = charts.stage_setting.back();
    // The order is that of the rank_power ids, 1 to 6, so moving a term would give it another's
    // exponent. Starting with 1e6 makes the product a double from the first step, so large hit
    // points cannot overflow an int.
    const double terms[] = {1e6 * last.normal_max_hp * last.boss_hp_multiple,
                            Obtainable(1009),
                            Obtainable(1010),
                            Obtainable(1013),
                            Obtainable(1021),
                            Obtainable(9001)};
    double power = 0;
    // The sum is a double, so it can go past the largest int and still be compared with it. A term
    // of 10,000 with an exponent of 0.5 adds 100.
    for (int id = 1; const double term : terms) power += std::pow(term, charts.rank_power.At(id++).multiple);
    EXPECT_LT(power, std::numeric_limits<int>::max());
}

TEST_F(ContentRules, AHigherIdIsBetterEquipment) {
    EXPECT_EQ(charts.weapon.At(1101).type, 1);
    EXPECT_EQ(charts.weapon.At(2101).type, 2);
    EXPECT_EQ(charts.accessory.At(3001001).type, AccessoryType::ring);
    EXPECT_EQ(charts.accessory.At(4001001).type, AccessoryType::pendant);
    // Goes from the weapon to its weapon_level row of the same id, and from there to the group for
    // use, whose default is the attack at level 1.
    const auto attack = [&](const auto& weapon) {
        return Parameter(charts.weapon_level.At(weapon.id).link_param_use, 1004)->value_default;
    };
    // A weapon is compared only with one of its own type, so the second hand may start weaker than
    // the first ended. That a higher id has more attack is what lets
    // ExpectEquipStepsNameTheBestWeaponHeld take the largest id as the best.
    const auto stronger = [&](const auto& before, const auto& row) {
        return row.type != before.type || (row.id > before.id && attack(row) > attack(before));
    };
    EXPECT_EACH(charts.weapon,
                Follows(charts.weapon, row, stronger) && row.mix_count >= 1 && Within(row.grade, 1, 10));
    EXPECT_EACH(charts.accessory,
                Within(row.id, 3001001, 4010005) && row.mix_count >= 1 && Within(row.grade, 1, 10));
    EXPECT_EACH(charts.weapon_level, row.price_itemid_01 != row.price_itemid_02);
    // The counts may be one shorter than the levels: 5 levels need at least 4 counts. Adding 1 on
    // the left, and not subtracting it on the right, keeps the unsigned sizes from wrapping round
    // when there are no levels.
    EXPECT_EACH(charts.weapon_maxup, std::ranges::is_sorted(row.maxup_levels) &&
                                         row.upgrade_goods01_count.size() + 1 >= row.maxup_levels.size() &&
                                         row.upgrade_goods02_count.size() + 1 >= row.maxup_levels.size());
    std::map<int, int> levels;
    EXPECT_EACH(charts.accessory_upgrade,
                row.level == ++levels[row.grade] && Within(row.probability, 1, 10'000));
    EXPECT_EACH(charts.goods, !TryParse<int>(NameOf(static_cast<ItemID>(row.id))));
    EXPECT_EACH(charts.box, Within(row.id, 10101, 10810));
}

TEST_F(ContentRules, TheRatesShownAreTheRatesDrawn) {
    // The grade is looked up in the table that the cards point into: weapon here, and goods in the
    // next call.
    ExpectTrack(charts.weapon_gacha_setting, charts.weapon_gacha_goods, charts.weapon_gacha_ads,
                charts.weapon_gacha_probability_ui, [&](int id) { return charts.weapon.At(id).grade; });
    ExpectTrack(charts.maxup_gacha_setting, charts.maxup_gacha_goods, charts.maxup_gacha_ads,
                charts.maxup_gacha_probability_ui, [&](int id) { return charts.goods.At(id).ui_grade; });
    const auto accessory_grade = [&](int id) { return charts.accessory.At(id).grade; };
    ExpectTrack(charts.ring_gacha_setting, charts.ring_gacha_goods, charts.ring_gacha_ads,
                charts.ring_gacha_probability_ui, accessory_grade);
    ExpectTrack(charts.pendant_gacha_setting, charts.pendant_gacha_goods, charts.pendant_gacha_ads,
                charts.pendant_gacha_probability_ui, accessory_grade);

    std::map<int, int> pools;
    for (const auto& prize : charts.exchange_list) pools[prize.id] += prize.probability;
    // Each holds for an empty map, so without this line the next would pass with no prizes at all.
    EXPECT_TRUE(pools.contains(0));
    EXPECT_THAT(pools, testing::Each(testing::Pair(testing::_, 10'000)));
}

TEST_F(ContentRules, TheShopSellsWhatItCanDeliver) {
    const auto& shop = charts.shop;
    const auto is_limited = [](const auto& product) { return Within(product.product_type, 2, 4); };
    const auto in_store = [](const auto& product) { return static_cast<int>(product.buy_type) == 2; };
    // These four are also the groups that TheIdsAndKindsTheCodeNamesAreThere allows in the pass
    // tables.
    for (int pass : {1, 2, 500, 600}) {
        EXPECT_FALSE(shop.Contains(pass));
        EXPECT_EQ(charts.pass_list.At(pass).stage_pass_group, pass);
    }
    EXPECT_EQ(static_cast<int>(shop.At(100).product_type), 4);
    EXPECT_TRUE(charts.shop_package.FindIf([&](auto& line) {
        return line.package_group == shop.At(300).link_package && line.reward_id == 1003;
    }));
    // Kind 0 holds the items of features that are not yet playable.
    const std::set<int> categories = {1, 2, 3, 4, 6, 7};
    EXPECT_EACH(shop, (categories.contains(row.category) || (row.category == 0 && !in_store(row))) &&
                          Within(row.product_type, 1, 6));
    // Splits the products where content_pictures_test does: up to category 3 a product is a single
    // item, and above it a package.
    EXPECT_EACH(shop, row.category > 3 ? row.link_package > 0 : static_cast<int>(row.link_product_id) > 0);
    EXPECT_EACH(shop, is_limited(row) ? row.product_value > 0 : row.set_group == 0);
    std::set<std::string> store_ids;
    // One set holds the ids of both stores, so an id may not be used twice even across them: the
    // same text for Google and Apple fails at the second insert. Any other product has to give 0
    // for both.
    EXPECT_EACH(shop, in_store(row)
                          ? Within(row.product_type, 1, 3) && store_ids.insert(row.id_google).second &&
                                store_ids.insert(row.id_apple).second
                          : row.id_google == "0" && row.id_apple == "0");
    EXPECT_EACH(charts.shop_package, Within(row.reward_type, 1, 1) || Within(row.reward_type, 5, 5));
    EXPECT_EACH(charts.shop_package_date, row.index > 0 && row.start_date < row.end_date &&
                                              shop.At(row.link_package_id).category >= 6 &&
                                              in_store(shop.At(row.link_package_id)));
    const Ticks years_ahead = ToTicks({.year = 2035});
    // Looks at the last row only, so the offer with the latest end has to stand last to count.
    EXPECT_GT(charts.shop_package_date.back().end_date, years_ahead);
    EXPECT_GT(charts.exchange.back().end_date, years_ahead);
    EXPECT_EACH(charts.stage_pass, row.mission_value < charts.stage_setting.back().id);
}

// A step that asks for a weapon to be worn names the best of its hand that the player can hold by then, so
// that neither its hint nor Equip Best leaves the hero weaker: the chain has handed it over, and no summon
// (left weapons) or box (both hands) since could have brought a better one.
void ExpectEquipStepsNameTheBestWeaponHeld() {
    const Charts& charts = ChartAssistant::main();
    // A new player holds the first weapon of each hand.
    std::map<int, int> best{{1, 1101}, {2, 2101}};
    std::set<int> chancy;
    for (const NewbieDesign& step : charts.newbie) {
        // The thousands give the hand: 1101 / 1000 is 1 and 2101 / 1000 is 2. Only a step of type
        // 14 uses the result.
        const int hand = step.link_id / 1000;
        // The demand is checked before this step's own reward is noted, so a step cannot count on
        // what it gives itself. Once a step has given 1103, a later one may ask for 1103 but no
        // longer for 1101.
        if (step.newbie_type == 14) {
            EXPECT_EQ(step.link_id, best[hand]) << "step " << step.id;
            EXPECT_FALSE(chancy.contains(hand)) << "step " << step.id;
        }
        // A hand is never taken out of `chancy`, so after a step of type 9 no later one may ask
        // for a left weapon, and after type 8 none may ask for either hand.
        if (step.newbie_type == 9) chancy.insert(1);
        if (step.newbie_type == 8) chancy.insert({1, 2});
        if (step.reward_type == 3)
            best[step.reward_id / 1000] = std::max(best[step.reward_id / 1000], step.reward_id);
    }
}

TEST_F(ContentRules, QuestsAndCalendarsHaveEveryStep) {
    std::map<int, int> levels;
    // The level check stands first so that the count goes up on every row; behind a condition that
    // failed it would be skipped, and the later levels of that quest would be off by one.
    EXPECT_EACH(charts.mission, row.level == ++levels[static_cast<int>(row.type)] && row.max > row.min);
    // Kind 2 and types 8 to 28 go together both ways, and a quest of another kind has a single
    // level.
    EXPECT_EACH(charts.mission,
                (row.kind == 2) == Within(row.type, 8, 28) && (row.kind == 2 || row.level == 1));
    // The gap is held as well: a mission of type 29 would fail.
    for (int quest = 1; quest <= 34; ++quest) EXPECT_EQ(levels.contains(quest), quest != 29) << quest;
    EXPECT_EQ(static_cast<QuestID>(charts.mission.At(1).type), QuestID::play_time);
    const auto dailies = charts.mission.Where([](const auto& row) { return row.kind == 1 && row.active; });
    // Strictly fewer than the active dailies, so that the quest for completing them need not count
    // itself: with 8 in the list it may ask for 7 at most.
    EXPECT_EACH(charts.mission,
                static_cast<QuestID>(row.type) != QuestID::complete_daily_quest || row.max < dailies.size());
    EXPECT_EACH(charts.newbie, Within(row.newbie_type, 1, 24) && row.need_count >= 1);
    ExpectEquipStepsNameTheBestWeaponHeld();

    std::map<int, int> days;
    EXPECT_EACH(charts.attendance, row.day_count == ++days[row.at_type]);
    // Equal maps mean that both calendars have 30 days and that there is no third.
    EXPECT_EQ(days, (std::map<int, int>{{1, 30}, {9999, 30}}));
    EXPECT_EACH(charts.attendance_week, row.day == row.id);
    std::map<ChallengePassType, int> steps;
    // The count comes first so that it runs for every type. With the sides swapped, rows of other
    // types would never enter `steps`, and the four types expected below would not be found.
    EXPECT_EACH(charts.challenge_pass,
                row.need_count == ++steps[row.type] || row.type != ChallengePassType::attendance);
    EXPECT_EQ(steps.size(), 4u);
}

}  // namespace
}  // namespace ember
