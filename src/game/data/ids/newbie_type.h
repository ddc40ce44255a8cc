#pragma once

#include "base/named_enum.h"

namespace ember {

// What a step of the beginner missions counts.
// clang-format off
EMBER_NAMED_ENUM(NewbieType,
    kill_monster = 1,
    rir_level_up = 2,
    arrived_chapter = 3,
    purchased_art = 4,
    levelup_core = 5,
    levelup_skill = 6,
    levelup_workout = 7,
    open_box = 8,
    gacha_weapon = 9,
    levelup_weapon = 10,
    levelup_costume = 11,
    ads_buff = 12,
    play_defence = 13,
    equip_weapon = 14,
    decompose_weapon = 15,
    synthesis_weapon = 16,
    specific_levelup_weapon = 17,
    maxup_weapon = 18,
    proficiency_weapon = 19,
    tierup = 20,
    defence_kill_count = 21,
    brother_kill_count = 22,
    complete_hugeboss = 23,
    attend_contest = 24)
// clang-format on

}  // namespace ember
