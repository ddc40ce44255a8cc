#pragma once

#include "game/data/ids/item_id.h"

namespace ember {

// One level of a summon track: its range of draws made (both ends included), prices and reward.
struct GachaSettingDesign {
    int level = 0;
    int start_count = 0;
    int last_count = 0;
    int link_prob = 0;  // n of the card "gacha_{n}"
    int cash_count = 0;
    int goods_count = 0;  // tickets per draw
    ItemID reward_id{};
    double reward_count = 0;

    static void Columns(auto& row, auto&& column) {
        column("gacha_id", row.level);
        column("start_count", row.start_count);
        column("need_count", row.last_count);
        column("link_prob", row.link_prob);
        column("cash_count", row.cash_count);
        column("buy_goods_count", row.goods_count);
        column("reward_id", row.reward_id);
        column("reward_count", row.reward_count);
    }
};

// One price step of the summon that is paid in goods.
struct GachaGoodsDesign {
    int level = 0;
    int reward_count = 0;
    int link_prob = 0;
    ItemID purchase_id{};
    double purchase_count = 0;

    static void Columns(auto& row, auto&& column) {
        column("goods_id", row.level);
        column("reward_count", row.reward_count);
        column("link_prob", row.link_prob);
        column("link_buy_goods", row.purchase_id);
        column("buy_goods_count", row.purchase_count);
    }
};

// The summon that is paid by watching an advertisement.
struct GachaADSDesign {
    int type = 0;
    int ad_cooltime = 0;  // seconds
    int reward_count = 0;
    int link_prob = 0;

    static void Columns(auto& row, auto&& column) {
        column("type_id", row.type);
        column("ad_cooltime", row.ad_cooltime);
        column("reward_count", row.reward_count);
        column("link_prob", row.link_prob);
    }
};

// One line of the odds shown for a track level.
struct GachaProbabilityUIDesign {
    int level = 0;
    int grade = 0;
    float percent = 0;

    static constexpr bool kKeyedByPosition = true;

    static void Columns(auto& row, auto&& column) {
        column("bonus_level_id", row.level);
        column("grade", row.grade);
        column("percent", row.percent);
    }
};

}  // namespace ember
