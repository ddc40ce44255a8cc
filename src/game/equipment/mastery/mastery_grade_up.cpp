/*
 * Raises a mastery ladder by one grade in a single paid step. GradeUp checks the ladder, the price
 * and the experience, then hands Spend a lambda that writes the new grade and adds that grade's
 * rewards. Quest progress, the sound and the log entry follow only once Spend has returned true.
 * GradeRewards and MasteryBonus answer for whatever grade they are given, so pages can also ask
 * them about grades not yet reached.
 */
#include "game/equipment/mastery/mastery_grade_up.h"

#include "game/core/audio_assistant.h"
#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/prices.h"
#include "game/items/quest_assistant.h"
#include "game/items/row_lookup.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

void SetGrade(Mastery::Kind kind, int grade) {
    CurrentUser& user = CurrentUser::main();
    switch (kind) {
        case Mastery::Kind::weapon:
            return user.set_weapon_grade(grade);
        case Mastery::Kind::ring:
            return user.set_ring_grade(grade);
        case Mastery::Kind::pendant:
            return user.set_pendant_grade(grade);
    }
}

// Called after the payment, so the stock read here is what is left, and `grade` is the one just
// reached.
void Report(Mastery::Kind kind, int grade, double price) {
    const double kept = CurrentUser::main()[ItemID::weapon_upgrade];
    if (kind == Mastery::Kind::weapon) {
        LogWithLevels("log_weapon_mastery",
                      {{"weapon_lv", grade}, {"keep_upgrade", kept}, {"use_upgrade", price}});
        return;
    }
    // Rings and pendants share one event; `weapon_id` tells them apart, 1 for the ring and 2 for
    // the pendant.
    LogWithLevels("log_trinket_mastery", {{"weapon_id", kind == Mastery::Kind::ring ? 1 : 2},
                                          {"weapon_lv", grade},
                                          {"use_goods", price},
                                          {"keep_goods", kept}});
}

}  // namespace

Rewards GradeRewards(int grade) {
    Rewards rewards;
    const WeaponProficiencyDesign* row = ChartAssistant::main().weapon_proficiency.Find(grade);
    if (!row) return rewards;
    for (const auto [goods, count] : {std::pair(row->reward01_goods, row->reward01_count),
                                      std::pair(row->reward02_goods, row->reward02_count)}) {
        // A reward needs both an id and a count above zero, so a grade yields from none to two of
        // them.
        if (goods > 0 && count > 0) rewards.push_back(RewardItem::Goods(ItemID{goods}, count));
    }
    return rewards;
}

double MasteryBonus(Mastery::Kind kind, int grade, int line) {
    using enum ParameterID;
    switch (kind) {
        case Mastery::Kind::weapon:
            // The attack is a factor added to the core's multiple; the dodge a chance in ten-thousandths.
            return line == 0
                       ? AbilityAssistant::GetWeaponProficiencyAbility(grade,
                                                                       weapon_proficiency_attack_rate) *
                             100
                       : AbilityAssistant::GetWeaponProficiencyAbility(grade, knockback_dodge_rate) / 100;
        case Mastery::Kind::ring:
            return AbilityAssistant::GetRingProficiencyAbility(
                       grade, line == 0 ? ultra_critical_rate : extra_hp_rate) /
                   100;
        case Mastery::Kind::pendant:
            return AbilityAssistant::GetPendantProficiencyAbility(
                       grade, line == 0 ? ultra_critical_damage_rate : extra_hp_rate) /
                   100;
    }
    return 0;
}

bool GradeUp(Mastery::Kind kind) {
    const Mastery mastery = Mastery::Of(kind);
    if (mastery.IsTop()) return false;
    const WeaponProficiencyDesign* row = mastery.Row();
    if (!row) return false;
    const Price price = PriceIn(ItemID::weapon_upgrade, row->goods_count);
    // The whetstones are asked about first, as the button shows their price.
    if (!CheckPrices({price})) return false;
    // The experience is only compared and never deducted, so it carries over to the next grade.
    // Falling short of it is refused without a message from here.
    if (mastery.exp < mastery.Need()) return false;

    const int grade = mastery.grade + 1;
    // Works on the grade computed above: from grade 4 it writes 5 and grants the rewards of row 5.
    const auto raise = [&] {
        SetGrade(kind, grade);
        for (const RewardItem& reward : GradeRewards(grade)) {
            CurrentUser::main().Add(static_cast<ItemID>(reward.id), reward.count);
        }
    };
    // Both trinket ladders save through the accessory table.
    const PlayerTable table =
        kind == Mastery::Kind::weapon ? PlayerTable::user_weapon : PlayerTable::user_accessory;
    if (!Spend({price}, raise, {table})) return false;

    if (kind == Mastery::Kind::weapon) QuestAssistant::Refresh(1, NewbieType::proficiency_weapon);
    PlaySound("proficiency_up");
    Report(kind, grade, price.amount);
    return true;
}

}  // namespace ember
