#pragma once

#include <cstdint>

namespace ember {

// The kinds of condition that open a piece of content.
enum class ContentLockType : std::int32_t {
    none = 0,
    start_stage = 1,
    start_newbie = 2,
    finish_newbie = 3,
    unlock_content = 4,
    first_boss_failed = 5
};

}  // namespace ember
