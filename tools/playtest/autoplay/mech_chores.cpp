#include "tools/playtest/autoplay/mech_chores.h"

#include <optional>
#include <set>

#include <fmt/format.h>

#include "game/growth/hangar/parts/parts_purchase.h"
#include "game/growth/hangar/reinforce/reinforce_steps.h"
#include "game/growth/hangar/reinforce/zodo_skill_cell.h"
#include "game/items/zodo_items.h"
#include "game/server/current_user.h"
#include "tools/playtest/paths.h"

namespace ember::playtest {
namespace {

// Stat levels in one round, so that a round ends soon.
constexpr int kMostSteps = 20;
// The stat list is short: a row is looked for over this many notches each way.
constexpr int kMostRowNotches = 4;
// A limit-break takes gems only while this many times its price is held, since the summons and arts want
// them too.
constexpr double kGemsKeptPerBreak = 2;

std::optional<PartsID> CheapestPart() {
    std::optional<PartsID> best;
    double lowest = 0;
    for (const auto& [id, name] : EnumNames(PartsID{})) {
        const std::optional<Price> price = PartPrice(id);
        if (CurrentUser::main()[id] || !price || !price->CanBePaid()) continue;
        if (!best || price->amount < lowest) best = id, lowest = price->amount;
    }
    return best;
}

std::optional<ZodoSkillID> CheapestStat(const std::set<ZodoSkillID>& passed) {
    std::optional<ZodoSkillID> best;
    double lowest = 0;
    for (const auto& [id, name] : EnumNames(ZodoSkillID{})) {
        if (passed.contains(id) || !CanRaiseStat(id)) continue;
        const Price price = StatPrice(id);
        if (!price.CanBePaid()) continue;
        if (!best || price.amount < lowest) best = id, lowest = price.amount;
    }
    return best;
}

}  // namespace

void MechChores::BuildMech() {
    if (!CurrentUser::main().OwnsEveryPart() && !BuyParts()) return;
    RaiseStats();
    BreakLimit();
}

bool MechChores::OpenTab(const char* tab) {
    if (!Hands::Sees("HangarPage")) {
        if (Hands::Sees("MainMenu/lock_zodo") || !hands_.Tap("MainMenu/tab_zodo") ||
            !hands_.Await("HangarPage/tabs"))
            return false;
    }
    if (Hands::Sees("HangarPage/cover")) return false;
    return hands_.Tap(fmt::format("HangarPage/tab_{}", tab));
}

// True once the mech is whole.
bool MechChores::BuyParts() {
    while (const std::optional<PartsID> part = CheapestPart()) {
        if (!OpenTab("parts") || !hands_.Tap(fmt::format("HangarPage/{}/btn_buy", NameOf(*part))))
            return false;
        if (!CurrentUser::main()[*part]) return false;
    }
    return CurrentUser::main().OwnsEveryPart();
}

void MechChores::RaiseStats() {
    std::set<ZodoSkillID> passed;
    for (int step = 0; step < kMostSteps; ++step) {
        const std::optional<ZodoSkillID> stat = CheapestStat(passed);
        if (!stat || !OpenTab("reinforce")) return;
        const int level = CurrentUser::main()[*stat].level();
        if (!TapStat(*stat) || CurrentUser::main()[*stat].level() == level) passed.insert(*stat);
    }
}

// The list may have been left anywhere, and a row half out of view cannot be tapped: it looks down, then up.
bool MechChores::TapStat(ZodoSkillID id) {
    for (const bool up : {false, true}) {
        for (int notch = 0; notch < kMostRowNotches; ++notch) {
            for (const Object* cell : FindShown("HangarPage/ZodoSkillCell")) {
                const Object* button = cell->Find("btn_purchase");
                if (cell->Get<ZodoSkillCell>()->item() == id && button && hands_.Tap(*button)) return true;
            }
            if (!hands_.Scroll("HangarPage/scroll", up)) break;
        }
    }
    return false;
}

void MechChores::BreakLimit() {
    const Price price = LimitBreakPrice();
    if (!CanLimitBreak() || CurrentUser::main()[ItemID::cash] < kGemsKeptPerBreak * price.amount) return;
    if (OpenTab("reinforce")) hands_.Tap("HangarPage/btn_maxup");
}

}  // namespace ember::playtest
