#pragma once

#include "base/named_enum.h"

namespace ember {

// The counters behind daily quests and achievements.
// clang-format off
EMBER_NAMED_ENUM(QuestID,
    play_time = 1,
    kill_defence_monster = 2,
    get_gacha_weapon = 3,
    touch_ufo = 4,
    use_item_box = 5,
    use_defence_ticket = 6,
    complete_daily_quest = 7,
    account_level_up = 8,
    rir_level_up = 9,
    rir_core_upgrade = 10,
    rir_maxup_upgrade = 11,
    kill_monster = 12,
    achive_touch_ufo = 13,
    achive_kill_defence_monster = 14,
    get_core = 15,
    get_game_money = 16,
    get_cash = 17,
    achive_use_item_box = 18,
    achive_get_gacha_weapon = 19,
    get_new_main_weapon = 20,
    get_new_sub_weapon = 21,
    upgrade_main_weapon = 22,
    upgrade_sub_weapon = 23,
    maxup_weapon = 24,
    weapon_synthesis = 25,
    retention_art = 26,
    upgrade_workout = 27,
    levelup_art = 28,
    sign_naver = 29,
    daily_weapon_decompose = 30,
    daily_synthesis_weapon = 31,
    daily_upgrade_weapon = 32,
    daily_ads_cash = 33,
    daily_ads_weapon_upgrade = 34)
// clang-format on

}  // namespace ember
