#pragma once

#include "base/named_enum.h"

namespace ember {

// The four passes. Their values are reserved among the shop ids.
// clang-format off
EMBER_NAMED_ENUM(PassType,
    chapter_pass_01 = 1,
    chapter_pass_02 = 2,
    play_time = 500,
    kill_count = 600)
// clang-format on

}  // namespace ember
