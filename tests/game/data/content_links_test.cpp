// Follows every link between the shipped tables and cards.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "base/csv.h"
#include "base/files.h"
#include "base/text.h"

namespace ember {
namespace {

using Keys = std::set<std::string>;

// Every cell of some columns must name a key of one of the targets. A cell may be a list.
struct Link {
    std::string table;      // A name that ends in '*' stands for every table that starts so.
    std::string columns;    // Separated by spaces.
    // Several targets are separated by spaces, and a value passes if any one of them has it.
    std::string targets;    // "table.column", "prefix*" for the numbers of cards, "enemies", or "0" for none.
    // The value is compared as text with the cell of the same row. Left empty, the link covers
    // every row.
    std::string when = {};  // "column=value" picks the rows.
};

const std::string kGoods = "goods.goods_id";
// For columns where 0 stands for no goods. Columns that must name something use kGoods, so a 0
// there is reported.
const std::string kGoodsOrNone = "goods.goods_id 0";
const std::string kWeapon = "weapon_new.weapon_id";
const std::string kGroup = "param_new.group";

// Links are checked one by one and all of them have to hold. Alternatives for a column therefore
// belong together in one link's targets, while two links on the same column need different
// conditions in when. A row whose condition no link names is not checked: a stage_prob row is
// covered for reward_kind 1, 2 and 3.
std::vector<Link> Links() {
    // Some pairs are linked in both directions, such as exchange with exchange_list and shop with
    // shop_package, so that an entry nobody refers to is found as well as a reference to nothing.
    // A key can itself be the link: every weapon_id has to appear as a level_id in weapon_lv_new.
    // The pattern "pass_*" takes in each table with that prefix, but not "pass" itself.
    std::vector<Link> links = {
        {"stage_set_new", "link_chapter_id", "stage_chapter.chapter_id"},
        {"stage_set_new", "NR_monster_group BR_monster_group BOSS_monster_group", "stage_mon_new.monster_id"},
        {"stage_set_new", "NR_reward_coin", "reward.reward_id"},
        {"stage_set_new", "link_bg", "stage_bg.bg_id"},
        {"stage_chapter", "link_world_id", "stage_world.world_id"},
        {"stage_chapter", "link_goods_id", kGoods},
        {"stage_mon_new", "monster_list", "enemies"},
        {"stage_prob", "link_kind_value", kGoods, "reward_kind=1"},
        {"stage_prob", "link_kind_value", "box.box_id", "reward_kind=2"},
        {"stage_prob", "link_kind_value", kWeapon, "reward_kind=3"},
        {"weapon_new", "weapon_id", "weapon_lv_new.level_id"},
        {"weapon_new", "weapon_id", "weapon_maxup.link_weapon_id"},
        {"weapon_new", "mix_reward_goods", kGoods},
        {"weapon_new", "link_broken_goods", kWeapon + " 0"},
        {"weapon_lv_new", "link_param_use link_param_passive link_param_maxup", kGroup},
        {"weapon_lv_new", "link_upgrade_goods01 link_upgrade_goods02", kGoods},
        {"weapon_maxup", "link_upgrade_goods01 link_upgrade_goods02", kGoods},
        {"weapon_maxup", "maxup_level", "weapon_ct.level_id"},
        {"wp_grade", "link_param link_ring_param link_neck_param", kGroup},
        {"wp_grade", "reward01_goods reward02_goods", kGoodsOrNone},
        {"acc", "link_param", kGroup},
        {"acc", "acc_grade", "acc_up.acc_grade"},
        {"acc", "mix_reward_goods", "acc.acc_id 0"},
        {"acc_up", "link_goods_id", kGoods},
        {"item_mix", "item_id", kGoods},
        {"item_mix", "reward_item_id", "item_mix.item_id 0"},
        {"box", "box_id", kGoods},
        {"box", "link_reward01 link_reward02 link_reward03 link_reward04 link_reward05", "box_reward_* 0"},
        {"exchange", "exchange_id", "exchange_list.exchange_id"},
        {"exchange", "goods_id", kGoods},
        {"exchange_list", "exchange_id", "exchange.exchange_id"},
        {"exchange_list", "goods_id", kGoods},
        {"char_upgrade", "link_maxup_id", "char_maxup.maxup_id"},
        {"char_skill", "link_param", kGroup},
        {"char_skill", "max_level", "skill_ct.level_id"},
        {"costume", "link_param", kGroup},
        {"costume", "link_buy_goods", kGoods},
        {"costume", "maxlevel", "costume_ct.level_id"},
        {"costume", "costume_id", "shop_package.reward_value", "costume_type=2"},
        {"workout_new", "max_lv", "workout_ct.level_id"},
        {"tier_up", "link_param", kGroup + " 0"},
        {"tier_stat", "link_param", kGroup},
        {"tier_stat", "MAX_level", "tier_ct.level_id"},
        {"tier_ga", "unlock_tier", "tier_up.tier_id"},
        {"tier_ga_stat", "link_param", kGroup},
        {"art", "link_param", kGroup},
        {"art", "art_id", "art_buy_list.art_id"},
        {"art_buy", "link_buy_goods", kGoods},
        {"zodo_parts", "link_unlock_goods", kGoods},
        {"zodo_stat", "link_param", kGroup},
        {"zodo_stat", "maxlevel", "zodo_ct.level_id"},
        {"zodo_maxup", "link_condition_stat", "zodo_stat.zodo_stat_id"},
        {"zodo_costume", "link_param", kGroup},
        {"zodo_costume", "link_buy_goods", kGoods},
        {"zodo_costume", "maxlevel", "zodo_ct.level_id"},
        {"default_value", "link_buy_goods", kGoods, "default_id=1"},
        {"special_set", "link_goods_id", kGoods},
        {"special_stage", "link_unlock_world", "stage_world.world_id"},
        {"special_stage", "link_unlock_chapter", "stage_chapter.chapter_id"},
        {"special_stage", "link_reward_goods01 link_reward_goods02", kGoods},
        {"special_stage", "link_wave", "special_wave.wave_group"},
        {"special_wave", "link_MON", "enemies"},
        {"DG_wp", "link_goods_id", kGoods},
        {"DG_wp", "sp_boss_filename", "enemies"},
        {"DG_wp_list", "boss_filename", "enemies"},
        {"DG_wp_list", "reward02_id", "item_mix.item_id"},
        {"DG_agit", "link_goods_id", kGoods},
        {"DG_agit_stg", "reward_value", kGoods},
        {"bigboss", "link_goods_id link_reward_goods01 link_reward_goods02", kGoods},
        {"DG_tr_reward", "reward_value", kGoods},
        {"DG_tr_rank", "link_goods_id", "pkg_item.goods_id"},
        {"rank_ui", "link_goods_id", "pkg_item.goods_id"},
        {"pkg_item",
         "reward_goods01_id reward_goods02_id reward_goods03_id reward_goods04_id reward_goods05_id",
         kGoodsOrNone},
        {"shop", "link_package", "shop_package.package_group 0"},
        {"shop", "link_product_id", kGoodsOrNone},
        {"shop", "link_buy_goods", kGoods, "buy_type=1"},
        {"shop", "set_link_reward", "shop.shop_id 0"},
        {"shop", "id_google", "store_products.id_google", "buy_type=2"},
        {"shop", "id_apple", "store_products.id_apple", "buy_type=2"},
        {"shop_package", "package_group", "shop.link_package"},
        {"shop_pkg_date", "link_pkg_id", "shop.shop_id"},
        {"pass", "link_stage_pass_list",
         "pass_list.list_group pass_playtime.list_group pass_killcount.list_group"},
        {"pass", "id_google", "store_products.id_google"},
        {"pass", "id_apple", "store_products.id_apple"},
        {"pass_*", "free_reward_value cash_reward_value", kGoods},
        {"pass_*", "list_group", "pass.shop_id"},
        {"challenge", "reward_value", kGoods},
        {"challenge", "need_count", "wp_grade.grade_id", "cha_type=2"},
        {"challenge", "need_count", "tier_up.tier_id", "cha_type=3"},
        {"challenge", "need_count", "account_level.account_level_id", "cha_type=4"},
        {"attendance", "reward_value", kGoods},
        {"roulette", "link_kind_value", kGoods},
        {"coupon", "coupon_name", "coupons.code"},
        {"coupons", "goods_id", kGoods},
        {"mission", "reward_value", kGoods},
        {"newbie", "link_id", "costume.costume_id", "newbie_type=11"},
        {"newbie", "link_id", "special_stage.special_id", "newbie_type=21"},
        {"newbie", "link_id", "bigboss.special02_stage_id", "newbie_type=23"},
        {"box_reward_*", "link_kind_value", kGoods + " " + kWeapon + " acc.acc_id"},
        {"gacha_1*", "link_kind_value", kWeapon},
        {"gacha_2*", "link_kind_value", "item_mix.item_id"},
        {"gacha_3*", "link_kind_value", "acc.acc_id"},
        {"gacha_4*", "link_kind_value", "acc.acc_id"},
        {"sp_reward_get", "link_goods", kGoods},
    };
    // Types 14 to 18 all pay a weapon, so this adds five links that differ only in the condition.
    for (int type = 14; type <= 18; ++type) {
        links.push_back({"newbie", "link_id", kWeapon, fmt::format("newbie_type={}", type)});
    }
    // These three tables share one coding of reward_type: 1 is goods, 3 is a weapon and 5 is a
    // costume.
    for (const char* table : {"newbie", "attend_new", "shop_package"}) {
        links.push_back({table, "reward_value", kGoods, "reward_type=1"});
        links.push_back({table, "reward_value", kWeapon, "reward_type=3"});
        links.push_back({table, "reward_value", "costume.costume_id", "reward_type=5"});
    }
    for (const std::string track : {"gacha", "gacha_g", "gacha_r", "gacha_n"}) {
        // The plain track keeps its levels in gacha_setting, while the others keep them in a table
        // named after the track. So "gacha" checks gacha_setting, gacha_goods and gacha_ad, and
        // "gacha_g" checks gacha_g, gacha_g_goods and gacha_g_ad.
        const std::string levels = track == "gacha" ? "gacha_setting" : track;
        links.push_back({levels, "reward_id", kGoods});
        links.push_back({track + "_goods", "link_buy_goods", kGoods});
        for (const auto& table : {levels, track + "_goods", track + "_ad"}) {
            // The column holds the part of a card's name after "gacha_", so a value of 101 needs a
            // table called gacha_101.
            links.push_back({table, "link_prob", "gacha_*"});
        }
    }
    return links;
}

// Loads the built content into one map and follows the links through it. GoogleTest makes a new
// fixture for every test, so a test may spoil a table without any effect on the others.
class ContentLinks : public testing::Test {
protected:
    ContentLinks() {
        for (const char* folder : {"tables", "cards", "service"}) {
            for (const auto& file : ListFiles(BuiltContentFolder() / folder, ".csv")) {
                // Tables are known by file name without folder or extension. The three folders
                // share the map, so a name may occur in only one of them; a second file would
                // replace the first.
                tables_[file.stem().string()] = CsvTable::Load(file);
            }
        }
    }

    // Gathers every broken link instead of stopping at the first, so that one run shows all that
    // has to be mended. The keys are built once for each link and reused for all tables its
    // pattern matches.
    std::vector<std::string> BrokenLinks() const {
        std::vector<std::string> broken;
        for (const Link& link : Links()) {
            const Keys keys = KeysOf(link.targets);
            for (const std::string& name : TablesNamed(link.table)) Follow(link, name, keys, broken);
        }
        return broken;
    }

    // Gives the union of all targets, without noting which target a key came from. The test of
    // sources and uses relies on this too, passing long lists of columns.
    Keys KeysOf(const std::string& targets) const {
        Keys keys;
        for (const std::string& target : Words(targets)) {
            if (target == "0") {
                keys.insert(target);
            } else if (target == "enemies") {
                // Enemies have no table here, so their names are spelled out: MON_1 to MON_40,
                // BOSS_1 to BOSS_10 and MON_10000. A table that names BOSS_11 is reported until
                // the range is widened. The empty key lets an empty entry pass.
                keys.insert({"", "MON_10000"});
                for (int n = 1; n <= 40; ++n) keys.insert(fmt::format("MON_{}", n));
                for (int n = 1; n <= 10; ++n) keys.insert(fmt::format("BOSS_{}", n));
            } else if (target.ends_with('*')) {
                // Cuts off the prefix without its star: "box_reward_*" has 12 characters, so the
                // key of box_reward_7 starts at position 11 and is "7".
                for (const std::string& card : TablesNamed(target))
                    keys.insert(card.substr(target.size() - 1));
            } else {
                const auto parts = Split(target, '.');
                const CsvTable& table = tables_.at(parts[0]);
                // The key cell is taken whole, while Follow splits the cells that point to it. A
                // list in a target column would thus be one long key and match none of its parts.
                for (const auto& row : table.rows) keys.insert(row[table.ColumnIndex(parts[1])]);
            }
        }
        return keys;
    }

    std::map<std::string, CsvTable> tables_;

private:
    std::vector<std::string> TablesNamed(const std::string& pattern) const {
        // A plain name is handed back without a look at the map. If no such table was loaded, the
        // at() in Follow throws std::out_of_range, so a misspelt name cannot pass unnoticed.
        if (!pattern.ends_with('*')) return {pattern};
        std::vector<std::string> names;
        for (const auto& [name, table] : tables_) {
            if (name.starts_with(pattern.substr(0, pattern.size() - 1))) names.push_back(name);
        }
        return names;
    }

    // Adds one line to broken for each value that is missing from the keys, so a cell with two bad
    // values gives two lines.
    void Follow(const Link& link, const std::string& name, const Keys& keys,
                std::vector<std::string>& broken) const {
        const CsvTable& table = tables_.at(name);
        const auto when = Split(link.when, '=');
        for (const std::string& column : Words(link.columns)) {
            const size_t index = table.ColumnIndex(column);
            for (size_t row = 0; row < table.rows.size(); ++row) {
                // The test for an empty condition has to come first, because when has a column and
                // a value to read only if there is one.
                if (!link.when.empty() && table.rows[row][table.ColumnIndex(when[0])] != when[1]) continue;
                // Each entry of a list stands alone: with "101,999" and a known monster 101, only
                // 999 is reported.
                for (const std::string& value : Split(table.rows[row][index], ',')) {
                    if (keys.contains(value)) continue;
                    // Rows are counted from 1 and without the header, so rows[2] is reported as
                    // row 3.
                    broken.push_back(fmt::format("{}, row {}, column {}: {} is not in {}", name, row + 1,
                                                 column, value, link.targets));
                }
            }
        }
    }
};

TEST_F(ContentLinks, AllLeadSomewhere) {
    // The matcher gets the whole list, so a failure prints the broken links themselves and not
    // just their number.
    EXPECT_THAT(BrokenLinks(), testing::IsEmpty());
}

TEST_F(ContentLinks, ABrokenOneNamesItsTableRowAndColumn) {
    // A reference into the map and not a copy, since BrokenLinks has to see the changed cell.
    CsvTable& stages = tables_.at("stage_set_new");
    stages.rows[2][stages.ColumnIndex("NR_monster_group")] = "101,999";
    // Contains looks for this one line, so the test of the message does not depend on the rest of
    // the content being right.
    EXPECT_THAT(BrokenLinks(),
                testing::Contains("stage_set_new, row 3, column NR_monster_group: 999 is not in "
                                  "stage_mon_new.monster_id"));
}

TEST_F(ContentLinks, NoTableIsEmptyAndNoKeyIsRepeated) {
    // In these tables the first column may repeat, as several rows belong to one group or have no
    // key of their own. They skip the check for repeats but still may not be empty.
    const Keys keyed_by_position = {"special_wave",  "shop_package", "exchange",     "exchange_list",
                                    "gacha_prob_ui", "gacha_g_prob", "gacha_r_prob", "gacha_n_prob"};
    const auto files = ListFiles(BuiltContentFolder() / "tables", ".csv");
    // Fixes the number of files in the tables folder, so one that is lost or added in the build is
    // noticed. Adding a table means raising this number.
    EXPECT_EQ(files.size(), 96u);
    for (const auto& file : files) {
        const std::string name = file.stem().string();
        EXPECT_FALSE(tables_.at(name).rows.empty()) << name;
        if (keyed_by_position.contains(name)) continue;
        Keys keys;
        for (const auto& row : tables_.at(name).rows) {
            // insert gives false in second when the key is already there. The key is always the
            // first column, whatever its name.
            EXPECT_TRUE(keys.insert(row.front()).second) << name << " repeats the key " << row.front();
        }
    }
}

// Things that are paid or held are told apart by their id alone.
TEST_F(ContentLinks, GoodsWeaponsAccessoriesAndBundlesShareNoId) {
    // One set for all four tables, so an id repeated within a table fails just like one shared by
    // two. It has to be full before the costumes below are compared with it.
    Keys ids;
    for (const char* name : {"goods", "weapon_new", "acc", "pkg_item"}) {
        for (const auto& row : tables_.at(name).rows) {
            EXPECT_TRUE(ids.insert(row.front()).second) << name << " reuses the id " << row.front();
        }
    }
    for (const char* name : {"newbie", "attend_new", "shop_package"}) {
        const CsvTable& table = tables_.at(name);
        for (const auto& row : table.rows) {
            // Only costumes that a reward pays are compared. A costume that is in none of these
            // rows may have the same number as some goods.
            if (row[table.ColumnIndex("reward_type")] != "5") continue;
            const std::string& costume = row[table.ColumnIndex("reward_value")];
            EXPECT_FALSE(ids.contains(costume)) << name << " would pay goods for costume " << costume;
        }
    }
}

TEST_F(ContentLinks, EveryGoodsHasASourceAndAUse) {
    // Some of these columns hold other things besides goods: stage_prob.link_kind_value has weapon
    // ids where reward_kind is 3. No condition is applied here, so the result depends on ids not
    // being shared, which the test above checks. Otherwise a weapon with the same number would
    // pass as a source of the goods.
    const Keys sources = KeysOf(
        "stage_prob.link_kind_value stage_chapter.link_goods_id mission.reward_value attendance.reward_value "
        "challenge.reward_value exchange_list.goods_id shop.link_product_id shop_package.reward_value "
        "weapon_new.mix_reward_goods special_stage.link_reward_goods01 special_stage.link_reward_goods02 "
        "bigboss.link_reward_goods01 bigboss.link_reward_goods02 DG_agit_stg.reward_value "
        "pkg_item.reward_goods04_id");
    // Not const like the sources, because ids that no table shows being spent are added below.
    // Goods that only the game's code uses have to be put in that list, or they fail here.
    Keys uses = KeysOf(
        "box.box_id weapon_lv_new.link_upgrade_goods01 weapon_lv_new.link_upgrade_goods02 "
        "weapon_maxup.link_upgrade_goods01 weapon_maxup.link_upgrade_goods02 "
        "acc_up.link_goods_id exchange.goods_id shop.link_buy_goods "
        "gacha_goods.link_buy_goods zodo_parts.link_unlock_goods special_set.link_goods_id "
        "DG_wp.link_goods_id "
        "DG_agit.link_goods_id bigboss.link_goods_id");
    // The game itself spends these or acts on holding them.
    uses.insert({"201", "402", "901", "902", "903", "904", "1001", "1003", "1007", "1008", "2001", "2002"});
    // Goods need both: one that is paid but never used fails as surely as one that is used but
    // never paid. New goods therefore need a row elsewhere that pays them and one that takes them.
    for (const std::string& id : KeysOf(kGoods)) {
        EXPECT_TRUE(sources.contains(id)) << "nothing pays goods " << id;
        EXPECT_TRUE(uses.contains(id)) << "nothing uses goods " << id;
    }
}

}  // namespace
}  // namespace ember
