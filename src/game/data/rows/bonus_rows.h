#pragma once

#include <cstdint>
#include <string>

#include "game/data/ids/item_id.h"

namespace ember {

// One day of the daily bonus.
struct AttendanceDesign {
    int id = 0;
    int at_type = 0;  // 1 in the first cycle, 9999 in every later one
    int day_count = 0;
    ItemID reward_id{};
    int reward_count = 0;

    static void Columns(auto& row, auto&& column) {
        column("attendance_id", row.id);
        column("at_type", row.at_type);
        column("day_count", row.day_count);
        column("reward_value", row.reward_id);
        column("count", row.reward_count);
    }
};

// One day of a new player's seven-day bonus.
struct AttendanceWeekDesign {
    int id = 0;
    int day = 0;
    int reward_type = 0;  // a RewardType
    int reward_id = 0;
    double reward_count = 0;

    static void Columns(auto& row, auto&& column) {
        column("attendance_id", row.id);
        column("day_count", row.day);
        column("reward_type", row.reward_type);
        column("reward_value", row.reward_id);
        column("count", row.reward_count);
    }
};

// One segment of the spin wheel.
struct SpinWheelDesign {
    int id = 0;
    int kind = 0;
    ItemID item_id{};
    int item_count = 0;
    std::int64_t percent = 0;  // its weight

    static void Columns(auto& row, auto&& column) {
        column("roulette_id", row.id);
        column("reward_kind", row.kind);
        column("link_kind_value", row.item_id);
        column("count", row.item_count);
        column("percent", row.percent);
    }
};

// One video that pays cash for being watched.
struct YoutubeDesign {
    int id = 0;
    int menu = 0;  // 1 recent, 2 series, 3 gallery
    int order = 0;
    int reward_cash = 0;
    std::string thumbnail_url;
    std::string youtube_url;
    std::string name;
    std::string title;

    static void Columns(auto& row, auto&& column) {
        column("youtube_id", row.id);
        column("menu", row.menu);
        column("order_id", row.order);
        column("reward_cash", row.reward_cash);
        column("youtube_img", row.thumbnail_url);
        column("youtube_url", row.youtube_url);
        column("youtube_name", row.name);
        column("youtube_title", row.title);
    }
};

}  // namespace ember
