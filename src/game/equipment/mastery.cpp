/*
 * Takes a snapshot of one ladder's grade and experience from the player and answers from the chart
 * what the next grade needs. The snapshot does not follow later changes, so callers take a new one
 * with Of, though IsReady reads the whetstones live.
 */
#include "game/equipment/mastery.h"

#include <algorithm>

#include "game/data/chart_assistant.h"
#include "game/items/row_lookup.h"
#include "game/server/current_user.h"

namespace ember {

Mastery Mastery::Of(Kind kind) {
    const CurrentUser& user = CurrentUser::main();
    switch (kind) {
        case Kind::weapon:
            return {kind, user.weapon_grade(), user.weapon_exp()};
        case Kind::ring:
            return {kind, user.ring_grade(), user.ring_exp()};
        case Kind::pendant:
            return {kind, user.pendant_grade(), user.pendant_exp()};
    }
    return {kind};
}

const WeaponProficiencyDesign* Mastery::Row() const {
    // The row belongs to the grade being bought: at grade 3 it is row 4. At the top it stays on
    // the last row instead of running past the chart.
    return ExpectRow(ChartAssistant::main().weapon_proficiency, std::min(grade + 1, kTopGrade));
}

int Mastery::Need() const {
    const WeaponProficiencyDesign* row = Row();
    if (!row) return 0;
    // Rings and pendants share one experience column, and weapons have their own.
    return kind == Kind::weapon ? row->wp_exp : row->acc_exp;
}

bool Mastery::IsReady() const {
    // At the top the row is the one already reached, and there is nothing left to buy.
    if (IsTop()) return false;
    const WeaponProficiencyDesign* row = Row();
    if (!row) return false;
    const int need = kind == Kind::weapon ? row->wp_exp : row->acc_exp;
    // Both are required: with a need of 100 and a price of 20, 100 experience and 19 whetstones
    // are not enough.
    return exp >= need && CurrentUser::main()[ItemID::weapon_upgrade] >= row->goods_count;
}

std::string GradeName(int grade) {
    static constexpr std::array<const char*, Mastery::kTopGrade> kNames{"D",  "C",   "B",  "A",  "S",  "SS",
                                                                        "SR", "SSR", "UR", "LR", "LUR"};
    // Grades start at 1, so grade 1 is D at index 0 and grade 4 is A. Anything outside the range
    // is written as its number. The names and kTopGrade must change together, since a missing name
    // would leave a null pointer in the array.
    if (grade >= 1 && grade <= Mastery::kTopGrade) return kNames[grade - 1];
    return std::to_string(grade);
}

}  // namespace ember
