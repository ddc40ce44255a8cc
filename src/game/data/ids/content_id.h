#pragma once

#include "base/named_enum.h"

namespace ember {

// The controls and pages that the content_lock table opens one after another.
// clang-format off
EMBER_NAMED_ENUM(ContentID,
    shop_menu = 1001,
    content_menu = 1002,
    play_menu = 1003,
    skill_indicator = 1004,
    zodo_indicator = 1005,
    ranking = 1006,
    quest = 1007,
    exchange = 1008,
    challenge_pass = 1009,
    boss = 2001,
    art = 2002,
    core = 2003,
    skill = 2004,
    workout = 2005,
    inventory = 2006,
    weapon = 2007,
    costume = 2008,
    chatting = 2009,
    zodo = 2010,
    tierup = 2011,
    huge_boss = 2012)
// clang-format on

}  // namespace ember
