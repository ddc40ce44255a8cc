#pragma once

#include "game/data/columns.h"
#include "game/data/ids/item_id.h"

namespace ember {

// One art.
struct ArtDesign {
    int id = 0;
    int max_level = 0;
    int link_param = 0;
    bool is_high_quality = false;

    static void Columns(auto& row, auto&& column) {
        column("art_id", row.id);
        column("maxlevel", row.max_level);
        column("link_param", row.link_param);
        column(TrueIf{"type_flag", 2}, row.is_high_quality);
    }
};

// The price of one art from the normal (1) or the high-quality (2) draw.
struct ArtBuyDesign {
    int id = 0;
    ItemID purchase_id{};
    double purchase_count = 0;

    static void Columns(auto& row, auto&& column) {
        column("art_buy_id", row.id);
        column("link_buy_goods", row.purchase_id);
        column("buy_goods_count", row.purchase_count);
    }
};

// The weight of one art in its draw.
struct ArtProbabilityDesign {
    int id = 0;
    int percent = 0;

    static void Columns(auto& row, auto&& column) {
        column("art_id", row.id);
        column("percent", row.percent);
    }
};

}  // namespace ember
