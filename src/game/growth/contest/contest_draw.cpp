/*
 * Draws contest abilities by weight and charges medals for the draw. DrawContest changes a copy of
 * the slots and hands it to Spend, whose callback writes it back to the contest. Quest progress
 * and the log entry follow only after Spend has succeeded.
 */
#include "game/growth/contest/contest_draw.h"

#include <vector>

#include "base/format.h"
#include "base/random.h"
#include "game/core/util/calculators.h"
#include "game/data/chart_assistant.h"
#include "game/items/contest_item.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/prices.h"
#include "game/items/quest_assistant.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

// The slots' ids and bonuses, each followed by a comma, as the log wants them without the last one.
struct SlotTexts {
    void Add(const ContestAbilityItem& slot) {
        ids += Format("{0},", slot.id());
        values += Format("{0},", slot.GetAbility());
    }
    static std::string Trimmed(const std::string& text) {
        return text.empty() ? text : text.substr(0, text.size() - 1);
    }

    std::string ids;
    std::string values;
};

void Report(const ContestItem& contest, const Price& paid, const SlotTexts& before, const SlotTexts& after) {
    // This runs after the payment, so keep_coin is the balance left over. The `before` texts are
    // empty unless the draw was a reset.
    LogWithLevels("log_contest", {{"stage_id", contest.id},
                                  {"keep_coin", static_cast<float>(CurrentUser::main()[ItemID::medal])},
                                  {"use_coin", static_cast<float>(paid.amount)},
                                  {"before_abil_idx", SlotTexts::Trimmed(before.ids)},
                                  {"after_abil_idx", SlotTexts::Trimmed(after.ids)},
                                  {"before_abil_val", SlotTexts::Trimmed(before.values)},
                                  {"after_abil_val", SlotTexts::Trimmed(after.values)}});
}

}  // namespace

Price ContestPrice(const ContestItem& contest) {
    return PriceIn(ItemID::medal, contest.design().goods_count);
}

int PickContestAbility() {
    const auto& rows = ChartAssistant::main().contest_ability;
    if (rows.empty()) return 0;
    // Both lists grow together, so an index picked from the weights fits the ids too. With weights
    // 70 and 30 for ids 1 and 2, index 1 gives id 2.
    std::vector<int> weights;
    std::vector<int> ids;
    for (const ContestAbilityDesign& row : rows) {
        weights.push_back(row.probability);
        ids.push_back(row.id);
    }
    const std::optional<size_t> pick = PickByWeight(weights);
    return ids[pick ? *pick : Random::Shared().Integer(0, static_cast<int>(ids.size()))];
}

bool DrawContest(ContestItem& contest, bool reset) {
    // With nothing to draw from, the slots keep what they hold and nothing is paid.
    if (ChartAssistant::main().contest_ability.empty()) return false;
    SlotTexts before;
    SlotTexts after;
    ContestItem::Slots slots = contest.ability();
    // Clearing a slot makes it count as empty in the next loop, which therefore serves both kinds
    // of draw. With ids 4, 0 and 2, a plain draw fills only the middle slot, while a reset draws
    // all three.
    if (reset) {
        for (ContestAbilityItem& slot : slots) {
            before.Add(slot);
            slot.Reset(0);
        }
    }
    bool drawn = false;
    for (ContestAbilityItem& slot : slots) {
        if (slot.id() > 0) continue;
        slot.Reset(PickContestAbility());
        after.Add(slot);
        drawn = true;
    }
    // When every slot is taken already, leaving here keeps the player from paying for nothing.
    if (!drawn) return false;

    // Naming the table refuses the draw, with the slots as they were, while it has not been read.
    const Price price = ContestPrice(contest);
    if (!Spend({price}, [&] { contest.set_ability(slots); }, {PlayerTable::user_contest})) return false;
    QuestAssistant::Refresh(1, NewbieType::attend_contest);
    Report(contest, price, before, after);
    return true;
}

}  // namespace ember
