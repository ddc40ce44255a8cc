#pragma once

#include "game/data/ids/item_id.h"
#include "game/data/ids/zodo_skill_id.h"

namespace ember {

// The unlock price of one mech part.
struct ZodoPartsDesign {
    int id = 0;
    int kind = 0;
    ItemID purchase_id{};
    double purchase_count = 0;

    static void Columns(auto& row, auto&& column) {
        column("zodo_id", row.id);
        column("parts_kind", row.kind);
        column("link_unlock_goods", row.purchase_id);
        column("unlock_goods_count", row.purchase_count);
    }
};

// One mech stat.
struct ZodoStatDesign {
    int id = 0;
    int parts_id = 0;  // the part that opens it, or 5 and up for all four
    int max_level = 0;
    int link_param = 0;
    double cost_max = 0;
    int cost_value_ct = 0;

    static void Columns(auto& row, auto&& column) {
        column("zodo_stat_id", row.id);
        column("link_parts", row.parts_id);
        column("maxlevel", row.max_level);
        column("link_param", row.link_param);
        column("special_coin02_max", row.cost_max);
        column("link_special_coin02_ct", row.cost_value_ct);
    }
};

// One mech limit-break level: the cap it puts on the stats and the price of leaving it.
struct ZodoMaxUpDesign {
    int id = 0;
    ZodoSkillID unlock_stat_id{};
    int unlock_stat_count = 0;
    int unlock_cash_count = 0;

    static void Columns(auto& row, auto&& column) {
        column("zodo_maxup_id", row.id);
        column("link_condition_stat", row.unlock_stat_id);
        column("condition_stat_lv", row.unlock_stat_count);
        column("cash_price", row.unlock_cash_count);
    }
};

// One mech costume.
struct ZodoCostumeDesign {
    int id = 0;
    int defalt = 0;
    int max_level = 0;
    int link_parm_index = 0;
    ItemID purchase_id{};
    double purchase_count = 0;
    double upgrade_max_cost = 0;
    int link_upgrade_ct = 0;
    int grade = 0;

    static void Columns(auto& row, auto&& column) {
        column("zodo_costume_id", row.id);
        column("default_set", row.defalt);
        column("maxlevel", row.max_level);
        column("link_param", row.link_parm_index);
        column("link_buy_goods", row.purchase_id);
        column("buy_goods_count", row.purchase_count);
        column("special02_coin_max", row.upgrade_max_cost);
        column("link_special02_coin_ct", row.link_upgrade_ct);
        column("costume_grade", row.grade);
    }
};

}  // namespace ember
