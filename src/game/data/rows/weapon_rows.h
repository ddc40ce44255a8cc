#pragma once

#include <vector>

#include "game/data/ids/item_id.h"

namespace ember {

// One weapon.
struct WeaponDesign {
    int id = 0;
    int type = 0;  // 1 is the left hand, anything else the right
    int grade = 0;
    int mix_count = 0;  // copies that one synthesis or merge consumes
    double item_upgrade_price = 0;
    int synthesis_reward_id = 0;
    int synthesis_reward_count = 0;
    int decomposition_reward_id = 0;  // the weapon that merging gives, if above 0

    static void Columns(auto& row, auto&& column) {
        column("weapon_id", row.id);
        column("type", row.type);
        column("grade", row.grade);
        column("mix_count", row.mix_count);
        column("item_upgrade_price", row.item_upgrade_price);
        column("mix_reward_goods", row.synthesis_reward_id);
        column("mix_reward_count", row.synthesis_reward_count);
        column("link_broken_goods", row.decomposition_reward_id);
    }
};

// The level-up prices and parameter groups of the weapon of the same id.
struct WeaponLevelDesign {
    int id = 0;
    int link_param_use = 0;      // counted while equipped
    int link_param_passive = 0;  // counted while owned
    int link_param_maxup = 0;    // counted after the first limit-break
    ItemID price_itemid_01{};
    double price_01 = 0;
    int price_ct_01 = 0;
    ItemID price_itemid_02{};
    double price_02 = 0;
    int price_ct_02 = 0;

    static void Columns(auto& row, auto&& column) {
        column("level_id", row.id);
        column("link_param_use", row.link_param_use);
        column("link_param_passive", row.link_param_passive);
        column("link_param_maxup", row.link_param_maxup);
        column("link_upgrade_goods01", row.price_itemid_01);
        column("upgrade_goods01_count", row.price_01);
        column("upgrade_goods01_ct", row.price_ct_01);
        column("link_upgrade_goods02", row.price_itemid_02);
        column("upgrade_goods02_count", row.price_02);
        column("upgrade_goods02_ct", row.price_ct_02);
    }
};

// The factors on a weapon's two level-up prices at one level.
struct WeaponCTDesign {
    int level = 0;
    double ct_01 = 0;
    double ct_02 = 0;

    static void Columns(auto& row, auto&& column) {
        column("level_id", row.level);
        column("ct1", row.ct_01);
        column("ct2", row.ct_02);
    }
};

// The limit-breaks of one weapon. Entry m of each list applies after m limit-breaks.
struct WeaponMaxUpDesign {
    int id = 0;
    int link_weapon_id = 0;
    int maxup_count = 0;
    std::vector<int> maxup_levels;  // level caps
    int link_upgrade_goods01 = 0;
    int link_upgrade_goods02 = 0;
    std::vector<double> upgrade_goods01_count;
    std::vector<double> upgrade_goods02_count;

    static void Columns(auto& row, auto&& column) {
        column("maxup_id", row.id);
        column("link_weapon_id", row.link_weapon_id);
        column("maxup_count", row.maxup_count);
        column("maxup_level", row.maxup_levels);
        column("link_upgrade_goods01", row.link_upgrade_goods01);
        column("link_upgrade_goods02", row.link_upgrade_goods02);
        column("upgrade_goods01_count", row.upgrade_goods01_count);
        column("upgrade_goods02_count", row.upgrade_goods02_count);
    }
};

// One mastery grade, shared by weapons, rings and pendants.
struct WeaponProficiencyDesign {
    int grade = 0;
    int wp_exp = 0;
    int acc_exp = 0;
    int goods_count = 0;  // price in weapon_upgrade
    int link_weapon_param = 0;
    int link_ring_param = 0;
    int link_pendant_param = 0;
    int reward01_goods = 0;
    int reward01_count = 0;
    int reward02_goods = 0;
    int reward02_count = 0;

    static void Columns(auto& row, auto&& column) {
        column("grade_id", row.grade);
        column("grade_exp", row.wp_exp);
        column("acc_grade_exp", row.acc_exp);
        column("goods_count", row.goods_count);
        column("link_param", row.link_weapon_param);
        column("link_ring_param", row.link_ring_param);
        column("link_neck_param", row.link_pendant_param);
        column("reward01_goods", row.reward01_goods);
        column("reward01_count", row.reward01_count);
        column("reward02_goods", row.reward02_goods);
        column("reward02_count", row.reward02_count);
    }
};

}  // namespace ember
