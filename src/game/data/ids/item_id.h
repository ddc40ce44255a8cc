#pragma once

#include "base/named_enum.h"

namespace ember {

// Currencies, tickets, materials and boxes. A member's name is also the name of its icon.
// clang-format off
EMBER_NAMED_ENUM(ItemID,
    cash = 1,
    game_money = 2,
    weapon_upgrade = 100,
    special_dungeon_01 = 201,
    special_dungeon_02 = 202,
    special_dungeon_ticket = 203,
    maxup_01 = 301,
    maxup_02 = 302,
    maxup_03 = 303,
    maxup_04 = 304,
    maxup_05 = 305,
    maxup_06 = 306,
    maxup_07 = 307,
    maxup_08 = 308,
    maxup_09 = 309,
    maxup_10 = 310,
    core = 401,
    super_core = 402,
    weapon_gacha = 901,
    maxup_gacha = 902,
    ring_gacha = 903,
    pendant_gacha = 904,
    spin = 1001,
    remove_ads = 1003,
    drug_ticket = 1004,
    rir_coin = 1005,
    pvp_ticket = 1006,
    auto_ufo = 1007,
    remove_buff_ads = 1008,
    medal = 2001,
    feather = 2002,
    cube = 2003,
    accessory_upgrade = 4001,
    agit_ticket = 4002,
    // Eight families of ten boxes.
    box_101 = 10101, box_102, box_103, box_104, box_105, box_106, box_107, box_108, box_109, box_110,
    box_201 = 10201, box_202, box_203, box_204, box_205, box_206, box_207, box_208, box_209, box_210,
    box_301 = 10301, box_302, box_303, box_304, box_305, box_306, box_307, box_308, box_309, box_310,
    box_401 = 10401, box_402, box_403, box_404, box_405, box_406, box_407, box_408, box_409, box_410,
    box_501 = 10501, box_502, box_503, box_504, box_505, box_506, box_507, box_508, box_509, box_510,
    box_601 = 10601, box_602, box_603, box_604, box_605, box_606, box_607, box_608, box_609, box_610,
    box_701 = 10701, box_702, box_703, box_704, box_705, box_706, box_707, box_708, box_709, box_710,
    box_801 = 10801, box_802, box_803, box_804, box_805, box_806, box_807, box_808, box_809, box_810)
// clang-format on

}  // namespace ember
