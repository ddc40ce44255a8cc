/*
 * Gives each item grade a colour that is fixed at compile time, alongside a few named colours that
 * do not depend on a grade.
 */
#pragma once

#include <cstdint>

#include "engine/scene/color.h"

namespace ember {

// An item's grade.
enum class ItemColor : int32_t { D = 1, C, B, A, S, SS, SSS, R, SR, SSR, Unknown = 100 };

namespace RealColors {

// White at half opacity, so what lies behind it shows through.
inline constexpr Color gray{1, 1, 1, 0.5f};
inline constexpr Color yellow = Color::Rgb(0xFBDB00);
inline constexpr Color green = Color::Rgb(0xC0FF5A);
inline constexpr Color contest_grade_2 = Color::Rgb(0x39D0FF);
inline constexpr Color contest_grade_3 = Color::Rgb(0x9FFF1E);
inline constexpr Color contest_grade_4 = Color::Rgb(0xFF3E1E);
inline constexpr Color contest_grade_5 = Color::Rgb(0xC023FA);

// White for a value that is not a grade.
constexpr Color Get(ItemColor grade) {
    // The top grades of both scales, S to SSS and SR to SSR, share one orange, so colour alone
    // does not tell them apart. A number cast from data that matches no enumerator, such as 42,
    // takes the default like Unknown.
    switch (grade) {
        case ItemColor::D:
            return {1, 0.81f, 0.27f};
        case ItemColor::C:
            return {0, 0.42f, 1};
        case ItemColor::B:
            return {0.08f, 0.83f, 0.25f};
        case ItemColor::A:
            return {0.97f, 0.24f, 0.3f};
        case ItemColor::R:
            return {0.86f, 0.1f, 0.98f};
        case ItemColor::S:
        case ItemColor::SS:
        case ItemColor::SSS:
        case ItemColor::SR:
        case ItemColor::SSR:
            return {1, 0.39f, 0};
        default:
            return {};
    }
}

}  // namespace RealColors
}  // namespace ember
