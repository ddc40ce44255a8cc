#pragma once

#include <array>
#include <string>

namespace ember {

struct WeaponProficiencyDesign;

// The three mastery ladders. A ladder's experience is the summed levels of the owned pieces of its kind, and
// a grade-up costs whetstones.
struct Mastery {
    enum class Kind { weapon, ring, pendant };
    static constexpr int kTopGrade = 11;
    static constexpr std::array kKinds{Kind::weapon, Kind::ring, Kind::pendant};

    // The player's ladder.
    static Mastery Of(Kind kind);

    // The row that the ladder is measured by: that of the next grade, or that of the top grade once it is
    // reached. Null, and logged, when the table lacks it.
    const WeaponProficiencyDesign* Row() const;
    // The experience that the row asks for.
    int Need() const;
    bool IsTop() const { return grade >= kTopGrade; }
    // Whether a grade-up could be bought now: below the top, with the experience and the whetstones.
    bool IsReady() const;

    Kind kind = Kind::weapon;
    int grade = 0;
    int exp = 0;
};

// The grade's letter, as the badges name it; a grade without one gives its number.
std::string GradeName(int grade);

}  // namespace ember
