#pragma once

#include <string_view>

namespace ember {

// The tables in which the service keeps one row per player.
enum class PlayerTable {
    user_profile,
    user_inventory,
    user_weapon,
    user_accessory,
    user_art,
    user_skill,
    user_costume,
    user_zodo,
    user_workout,
    user_buff,
    user_quest,
    user_stagepass,
    user_playtimepass,
    user_killcountpass,
    user_brother,
    user_ranking,
    user_mail,
    user_gacha,
    user_shop,
    user_defence,
    user_tier,
    user_contest,
    user_challengepass,
    user_agit,
    user_hugeboss,
    user_damagedungeon,
    user_chapter,
    user_youtube,
};

std::string_view TableName(PlayerTable table);

}  // namespace ember
