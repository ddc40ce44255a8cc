/*
 * Describes passes as lists of steps, the store products that unlock their premium rewards, and
 * the steps of challenge passes. The stage, play-time and kill-count passes are aliases of one row
 * type, so a change to it reaches all three, and the compiler cannot tell them apart in overloads.
 * Each type's Columns gives a visitor the column names with their fields.
 */
#pragma once

#include <string>

#include "base/ticks.h"
#include "game/data/columns.h"
#include "game/data/ids/challenge_pass_type.h"
#include "game/data/ids/item_id.h"

namespace ember {

// One step of a pass, which can be claimed once the pass's progress is above `mission_value`.
struct PassDesign {
    int id = 0;
    int group = 0;
    int level = 0;
    // The comparison is strict: with 100 here, a progress of 100 is not enough and 101 is.
    int mission_value = 0;
    ItemID free_reward_id{};
    int free_reward_count = 0;
    // The premium reward of the same step, with its own item and amount beside the free one.
    ItemID cash_reward_id{};
    int cash_reward_count = 0;

    static void Columns(auto& row, auto&& column) {
        column("pass_id", row.id);
        column("list_group", row.group);
        column("level", row.level);
        column("mission_value", row.mission_value);
        column("free_reward_value", row.free_reward_id);
        column("free_reward_count", row.free_reward_count);
        column("cash_reward_value", row.cash_reward_id);
        column("cash_reward_count", row.cash_reward_count);
    }
};

using StagePassDesign = PassDesign;
using PlayTimePassDesign = PassDesign;
using KillCountPassDesign = PassDesign;

// The store product that unlocks a pass's premium rewards.
struct PassListDesign {
    int shop_id = 0;  // a PassType
    int product_order = 0;
    int stage_pass_group = 0;
    Ticks start_date = 0;
    Ticks expire_date = 0;
    std::string id_google;
    std::string id_apple;

    static void Columns(auto& row, auto&& column) {
        column("shop_id", row.shop_id);
        column("product_order", row.product_order);
        column("link_stage_pass_list", row.stage_pass_group);
        // DateColumn marks the text as a date, because the field holds Ticks and not a plain
        // number.
        column(DateColumn{"start_date"}, row.start_date);
        column(DateColumn{"expire_date"}, row.expire_date);
        column("id_google", row.id_google);
        column("id_apple", row.id_apple);
    }
};

// One step of a challenge pass.
struct ChallengePassDesign {
    int id = 0;
    ChallengePassType type{};
    double need_count = 0;
    // A plain int, whereas the rewards of PassDesign are ItemID.
    int reward_id = 0;
    double reward_count = 0;

    static void Columns(auto& row, auto&& column) {
        column("challenge_id", row.id);
        column("cha_type", row.type);
        column("need_count", row.need_count);
        column("reward_value", row.reward_id);
        column("count", row.reward_count);
    }
};

}  // namespace ember
