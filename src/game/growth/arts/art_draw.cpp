/*
 * Works out the pool, the price and the outcome of art draws from the player's records and the
 * design tables. PickArts only chooses ids; DrawArts groups them into levels per art, has Spend
 * take the price and raise the levels, and then updates the quests and the log. ArtKindUnlocked
 * rests on ArtKindAtMax for the ordinary kind. Nothing is cached between calls, so levels left or
 * a lock read before a draw may be out of date after it.
 */
#include "game/growth/arts/art_draw.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/format.h"
#include "game/core/util/calculators.h"
#include "game/data/chart_assistant.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/prices.h"
#include "game/items/quest_assistant.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

// ArtBuyRow returns a reference, so its fallback has to outlive the call.
const ArtBuyDesign kNoRow{};

bool OfKind(const ArtDesign& design, ArtCategory category) {
    return design.is_high_quality == IsHighQuality(category);
}

// "1,2,3": each value and a comma, without the last comma.
std::string Listed(const ArtDrawResult& result, auto&& value) {
    std::string text;
    for (const ArtGain& gain : result) text += Format("{0},", value(gain));
    if (!text.empty()) text.pop_back();
    return text;
}

// Called after the levels are raised and the price is paid, so it logs the new levels and the
// remaining balance. The id and level lists follow the same order: arts 3 and 7 at levels 2 and 5
// give "3,7" and "2,5".
void Report(ArtCategory category, const ArtDrawResult& result, const Price& paid) {
    CurrentUser& user = CurrentUser::main();
    LogWithLevels(
        "log_art_buy",
        {{"type", IsHighQuality(category) ? 2 : 1},
         {"art_id", Listed(result, [](const ArtGain& gain) { return gain.id; })},
         {"art_lv", Listed(result, [&](const ArtGain& gain) { return user[ArtID{gain.id}].level(); })},
         {"keep_cash", user[paid.item]},
         {"use_cash", static_cast<int64_t>(std::trunc(paid.amount))}});
}

}  // namespace

bool IsHighQuality(ArtCategory category) {
    return category == ArtCategory::hq_art;
}

const ArtBuyDesign& ArtBuyRow(ArtCategory category) {
    const ArtBuyDesign* row = ChartAssistant::main().art_buy.Find(IsHighQuality(category) ? 2 : 1);
    return row ? *row : kNoRow;
}

Price ArtDrawPrice(ArtCategory category, int draws) {
    const ArtBuyDesign& row = ArtBuyRow(category);
    return PriceIn(row.purchase_id, row.purchase_count * draws);
}

std::vector<ArtItem*> ArtsOf(ArtCategory category) {
    std::vector<ArtItem*> arts;
    for (ArtItem& art : CurrentUser::main().art_inventory) {
        // The table is asked first, so that a record whose id has no row is skipped before its
        // design is read.
        if (ChartAssistant::main().art.Contains(art.id) && OfKind(art.art_design(), category))
            arts.push_back(&art);
    }
    return arts;
}

int ArtLevelsLeft(ArtCategory category) {
    int left = 0;
    for (const ArtItem* art : ArtsOf(category)) left += std::max(0, art->left_level());
    return left;
}

// Goes through the design table, not the player's records, so an art without a record counts as
// unfinished. A kind with no designs at all counts as at its maximum.
bool ArtKindAtMax(ArtCategory category) {
    CurrentUser& user = CurrentUser::main();
    return std::ranges::all_of(ChartAssistant::main().art, [&](const ArtDesign& design) {
        const ArtItem* art = user.art_inventory.Find(ArtID{design.id});
        return !OfKind(design, category) || (art && art->complete());
    });
}

bool ArtKindUnlocked(ArtCategory category) {
    return !IsHighQuality(category) || ArtKindAtMax(ArtCategory::art);
}

std::vector<int> PickArts(ArtCategory category, int draws) {
    // The candidates keep the table's order, so the same roll picks the same art.
    std::vector<int> ids;
    // ids, weights and left run in parallel: one index means the same art in all three.
    std::vector<int> weights;
    std::vector<int> left;
    for (const ArtProbabilityDesign& row : ChartAssistant::main().art_probability) {
        const ArtItem* art = CurrentUser::main().art_inventory.Find(ArtID{row.id});
        if (!art || !ChartAssistant::main().art.Contains(row.id) || art->complete() ||
            !OfKind(art->art_design(), category)) {
            continue;
        }
        ids.push_back(row.id);
        // A negative weight in the table counts as 0, so it cannot disturb the total.
        weights.push_back(std::max(0, row.percent));
        left.push_back(art->left_level());
    }

    std::vector<int> picks;
    while (std::ssize(picks) < draws) {
        const std::optional<size_t> pick = PickByWeight(weights);
        // What is left has no weight: the draw stops here.
        if (!pick) break;
        picks.push_back(ids[*pick]);
        // An art that reaches its maximum is picked no more.
        if (--left[*pick] <= 0) weights[*pick] = 0;
    }
    return picks;
}

ArtDrawResult DrawArts(ArtCategory category, int draws) {
    const std::vector<int> picks = PickArts(category, draws);
    if (picks.empty()) return {};

    CurrentUser& user = CurrentUser::main();
    ArtDrawResult result;
    TableParam param;
    for (const int id : picks) {
        // Repeated picks merge into one gain: 4, 9, 4 becomes art 4 with 2 levels and art 9 with
        // 1.
        auto gain = std::ranges::find(result, id, &ArtGain::id);
        if (gain == result.end()) gain = result.insert(result.end(), {id, 0});
        ++gain->levels;
    }
    for (const ArtGain& gain : result) {
        const ArtItem& art = user[ArtID{gain.id}];
        // The saved table gets the final level, worked out here while the records still hold the
        // old one.
        param.Set(art.key(), art.level() + gain.levels);
    }

    // Only the draws made are paid for.
    const Price price = ArtDrawPrice(category, std::ssize(picks));
    // Handed to Spend and not run here, so that a failed payment leaves the levels as they were.
    const auto raise = [&] {
        for (const ArtGain& gain : result) {
            ArtItem& art = user[ArtID{gain.id}];
            art.set_level(art.level() + gain.levels);
        }
    };
    // Read before Spend, because raise overwrites the levels that tell a new art from an owned
    // one.
    std::vector<int> before;
    for (const ArtGain& gain : result) before.push_back(user[ArtID{gain.id}].level());
    if (!Spend({price}, raise, {{PlayerTable::user_art, param}})) return {};

    for (size_t i = 0; i < result.size(); ++i) {
        // A first level makes an art owned; every other level raises one.
        const int raised = result[i].levels - (before[i] == 0 ? 1 : 0);
        if (before[i] == 0) QuestAssistant::Refresh(1, {QuestID::retention_art});
        if (raised > 0) QuestAssistant::Refresh(raised, {QuestID::levelup_art});
    }
    QuestAssistant::Refresh(0, NewbieType::purchased_art);
    QuestAssistant::Refresh(0, NewbieType::rir_level_up);
    Report(category, result, price);
    return result;
}

}  // namespace ember
