#pragma once

#include <span>

#include "base/enum_names.h"

namespace ember {

enum class Ease {
    linear,
    step,
    in_quad,
    out_quad,
    in_out_quad,
    in_out_sine,
    in_cubic,
    out_cubic,
    out_quart,
    out_quint,
    out_expo,
    in_back,
    out_back,
    out_bounce,
};

std::span<const EnumName<Ease>> EnumNames(Ease);

// How far along a motion is at time `t`, which is clamped to [0, 1]. Exactly 0 and 1 at the ends.
double Eased(Ease ease, double t);

}  // namespace ember
