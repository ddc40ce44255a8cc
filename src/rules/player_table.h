#pragma once

#include "base/named_enum.h"

namespace ember {

// The tables in which the service keeps one row per player, under their names there.
EMBER_NAMED_ENUM(PlayerTable, user_profile = 1, user_inventory = 2, user_weapon = 3, user_accessory = 4,
                 user_art = 5, user_skill = 6, user_costume = 7, user_zodo = 8, user_workout = 9,
                 user_buff = 10, user_quest = 11, user_stagepass = 12, user_playtimepass = 13,
                 user_killcountpass = 14, user_brother = 15, user_ranking = 16, user_mail = 17,
                 user_gacha = 18, user_shop = 19, user_defence = 20, user_tier = 21, user_contest = 22,
                 user_challengepass = 23, user_agit = 24, user_hugeboss = 25, user_damagedungeon = 26,
                 user_chapter = 27, user_youtube = 28)

}  // namespace ember
