#pragma once

#include "game/data/columns.h"
#include "game/data/ids/item_id.h"

namespace ember {

// One bonus to one ability parameter, as a function of its owner's level. Owners link to a `group`.
struct ParameterDesign {
    int id = 0;
    int group = 0;
    int parameter_type = 0;  // a ParameterID
    int value_kind = 0;      // how the bonus is shown
    double value_default = 0;
    double value_level = 0;
    double ct_total = 0;
    double link_param = 0;  // 100 selects the curve
    int link_param_ct = 0;

    static void Columns(auto& row, auto&& column) {
        column("parameter_id", row.id);
        column("group", row.group);
        column("parameter_type", row.parameter_type);
        column("value_kind", row.value_kind);
        column("value_default", row.value_default);
        column("value_lv", row.value_level);
        column("ct_total", row.ct_total);
        column(ParsedAs<int>{"link_param"}, row.link_param);
        column("link_param_ct", row.link_param_ct);
    }
};

// One tuning value that belongs to no other table, found by `id` or by `value_type`.
struct DefaultValueDesign {
    int id = 0;
    int value_type = 0;
    ItemID purchase_id{};
    double purchase_count = 0;
    int set_time = 0;
    int set_prob = 0;
    int level = 0;

    static void Columns(auto& row, auto&& column) {
        column("default_id", row.id);
        column("value_type", row.value_type);
        column("link_buy_goods", row.purchase_id);
        column("buy_goods_count", row.purchase_count);
        column("set_time", row.set_time);
        column("set_prob", row.set_prob);
        column("level", row.level);
    }
};

// The exponent of one of the six terms of the combat power.
struct RankPowerDesign {
    int id = 0;
    float multiple = 0;

    static void Columns(auto& row, auto&& column) {
        column("power_id", row.id);
        column("multiple", row.multiple);
    }
};

// One advertisement buff.
struct BuffDesign {
    int id = 0;
    float multiple = 0;
    int buff_time = 0;  // seconds

    static void Columns(auto& row, auto&& column) {
        column("buff_id", row.id);
        column("multiple_value", row.multiple);
        column("buff_time", row.buff_time);
    }
};

}  // namespace ember
