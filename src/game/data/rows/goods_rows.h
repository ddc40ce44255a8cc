#pragma once

#include "base/ticks.h"
#include "game/data/columns.h"
#include "game/data/ids/item_id.h"

namespace ember {

// One item that the player can hold, price or win.
struct GoodsDesign {
    int id = 0;
    int ui_grade = 0;

    static void Columns(auto& row, auto&& column) {
        column("goods_id", row.id);
        column("ui_grade", row.ui_grade);
    }
};

// The synthesis of one limit-break material into the next.
struct MaxupItemDesign {
    int id = 0;
    int need_count = 0;
    int probability = 0;  // ten-thousandths
    int price = 0;        // in weapon_upgrade
    int reward_id = 0;    // 0 for the last material

    static void Columns(auto& row, auto&& column) {
        column("item_id", row.id);
        column("mix_count", row.need_count);
        column("mix_prob", row.probability);
        column("goods_count", row.price);
        column("reward_item_id", row.reward_id);
    }
};

// The five probability cards ("box_reward_{n}") that opening one box draws from.
struct BoxDesign {
    int id = 0;
    int link_reward_01 = 0;
    int link_reward_02 = 0;
    int link_reward_03 = 0;
    int link_reward_04 = 0;
    int link_reward_05 = 0;

    static void Columns(auto& row, auto&& column) {
        column("box_id", row.id);
        column("link_reward01", row.link_reward_01);
        column("link_reward02", row.link_reward_02);
        column("link_reward03", row.link_reward_03);
        column("link_reward04", row.link_reward_04);
        column("link_reward05", row.link_reward_05);
    }
};

// A bundle that stands for several items in mail and ranking rewards.
struct PackageItemDesign {
    int id = 0;
    Pairs<int, double> rewards;  // item id and amount

    static void Columns(auto& row, auto&& column) {
        column("goods_id", row.id);
        column(RewardColumns{5}, row.rewards);
    }
};

// One exchange and its price. Id 0 is permanent; the others are open between their dates.
struct ExchangeDesign {
    int id = 0;
    Ticks start_date = 0;  // local time
    Ticks end_date = 0;
    ItemID goods_id{};
    int goods_count = 0;

    static constexpr bool kKeyedByPosition = true;

    static void Columns(auto& row, auto&& column) {
        column("exchange_id", row.id);
        column(DateColumn{"start_date"}, row.start_date);
        column(DateColumn{"end_date"}, row.end_date);
        column("goods_id", row.goods_id);
        column("goods_count", row.goods_count);
    }
};

// One prize in the pool of the exchange `id`.
struct ExchangeListDesign {
    int id = 0;
    ItemID goods_id{};
    int goods_count = 0;
    int probability = 0;

    static constexpr bool kKeyedByPosition = true;

    static void Columns(auto& row, auto&& column) {
        column("exchange_id", row.id);
        column("goods_id", row.goods_id);
        column("goods_count", row.goods_count);
        column("exchange_prob", row.probability);
    }
};

}  // namespace ember
