#pragma once

#include <string>

#include "game/core/system_language.h"
#include "game/data/columns.h"
#include "game/data/ids/item_id.h"

namespace ember {

// A daily quest, or one level of an achievement.
struct MissionDesign {
    int id = 0;
    int kind = 0;
    int type = 0;  // a QuestID
    int level = 0;
    double min = 0;  // the count it starts from
    double max = 0;  // the count that completes it
    ItemID reward_id{};
    int reward_count = 0;
    int order = 0;
    bool active = false;

    // The values of `kind`.
    static constexpr int kDaily = 1;
    static constexpr int kAchievement = 2;

    static void Columns(auto& row, auto&& column) {
        column("mission_id", row.id);
        column("mission_kind", row.kind);
        column("mission_type", row.type);
        column("level", row.level);
        column("need_count", row.min);
        column("total_count", row.max);
        column("reward_value", row.reward_id);
        column("count", row.reward_count);
        column("mission_order", row.order);
        column(TrueUnless{"show_flag", 0}, row.active);
    }
};

// One step of the beginner missions.
struct NewbieDesign {
    int id = 0;
    int newbie_type = 0;  // a NewbieType
    int link_id = 0;      // the weapon, costume or level that it names, or 0
    double need_count = 0;
    int reward_type = 0;  // a RewardType
    int reward_id = 0;
    double reward_count = 0;
    Pairs<SystemLanguage, std::string> descript;

    // The step's text in one language; empty when it has none.
    std::string Descript(SystemLanguage language) const;

    static void Columns(auto& row, auto&& column) {
        column("newbie_id", row.id);
        column("newbie_type", row.newbie_type);
        column("link_id", row.link_id);
        column("need_count", row.need_count);
        column("reward_type", row.reward_type);
        column("reward_value", row.reward_id);
        column("count", row.reward_count);
        column(LanguageColumns{}, row.descript);
    }
};

}  // namespace ember
