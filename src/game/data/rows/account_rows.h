#pragma once

#include <string>

namespace ember {

// One account level, held while `min` <= experience < `max`.
struct AccountLevelDesign {
    int id = 0;
    double min = 0;
    double max = 0;

    static void Columns(auto& row, auto&& column) {
        column("account_level_id", row.id);
        column("exp_need", row.min);
        column("exp_total", row.max);
    }
};

// The title that chat shows after one nickname.
struct AliasDesign {
    std::string nick_name;
    std::string alias;

    static void Columns(auto& row, auto&& column) {
        column("User_nickname", row.nick_name);
        column("title", row.alias);
    }
};

// One country's place in the flag list.
struct CountryDesign {
    int id = 0;
    int order = 0;

    static void Columns(auto& row, auto&& column) {
        column("country_code", row.id);
        column("country_order", row.order);
    }
};

// The condition that opens one piece of content.
struct ContentLockDesign {
    int id = 0;
    int lock_type = 0;  // a ContentLockType
    float lock_value = 0;

    static void Columns(auto& row, auto&& column) {
        column("content_id", row.id);
        column("lock_type", row.lock_type);
        column("lock_value", row.lock_value);
    }
};

}  // namespace ember
