#include "tools/playtest/autoplay/mech_costume_chores.h"

#include <optional>

#include "base/enum_names.h"
#include "engine/canvas/list_view.h"
#include "game/growth/hangar/costumes/zodo_costume_steps.h"
#include "game/items/zodo_items.h"
#include "game/server/current_user.h"
#include "tools/playtest/paths.h"

namespace ember::playtest {
namespace {

// A costume is bought only while the gems would cover it twice, so that the summons keep as much.
constexpr double kGemsPerPrice = 2;
// The share of the cogs held that may go to costume levels in one round; the rest waits for the mech's stats.
constexpr double kCogShare = 0.25;
constexpr int kMostSteps = 10;
// Six rows: a few notches each way reach any of them.
constexpr int kMostRowNotches = 4;

ZodoCostumeItem& Costume(ZodoCostumeID id) {
    return CurrentUser::main()[id];
}

int Grade(ZodoCostumeID id) {
    return Costume(id).costume_design().grade;
}

// The cheapest costume not held whose price the gems cover twice over.
std::optional<ZodoCostumeID> ToBuy() {
    std::optional<ZodoCostumeID> best;
    double best_price = 0;
    for (const auto& [id, name] : EnumNames(ZodoCostumeID{})) {
        if (!CanBuyZodoCostume(id)) continue;
        const Price price = ZodoCostumePurchasePrice(id);
        if (CurrentUser::main()[price.item] < kGemsPerPrice * price.amount) continue;
        if (!best || price.amount < best_price) {
            best = id;
            best_price = price.amount;
        }
    }
    return best;
}

// The held costume of the highest grade, when another is worn.
std::optional<ZodoCostumeID> ToWear() {
    std::optional<ZodoCostumeID> best;
    for (const auto& [id, name] : EnumNames(ZodoCostumeID{})) {
        if (Costume(id).retention() && (!best || Grade(id) > Grade(*best))) best = id;
    }
    if (best && !CanWearZodoCostume(*best)) return std::nullopt;
    return best;
}

// The held costume whose next level asks least, within the budget.
std::optional<ZodoCostumeID> ToLevel(double budget) {
    std::optional<ZodoCostumeID> best;
    double best_price = 0;
    for (const auto& [id, name] : EnumNames(ZodoCostumeID{})) {
        if (!CanLevelUpZodoCostume(id)) continue;
        const Price price = ZodoCostumeLevelPrice(id);
        if (!price.CanBePaid() || price.amount > budget) continue;
        if (!best || price.amount < best_price) {
            best = id;
            best_price = price.amount;
        }
    }
    return best;
}

}  // namespace

void MechCostumeChores::Dress(bool gems_spare) {
    if (!ZodoCostumesUsable() || Hands::Sees("MainMenu/lock_zodo")) return;
    double budget = kCogShare * CurrentUser::main()[ItemID::special_dungeon_02];
    const std::optional<ZodoCostumeID> buy = gems_spare ? ToBuy() : std::nullopt;
    if (!buy && !ToWear() && !ToLevel(budget)) return;
    tab_open_ = false;
    if (buy && !Tap(static_cast<int>(*buy), "btn_purchase")) return;
    if (const auto wear = ToWear(); wear && !Tap(static_cast<int>(*wear), "btn_equip")) return;
    for (int step = 0; step < kMostSteps; ++step) {
        const std::optional<ZodoCostumeID> next = ToLevel(budget);
        if (!next) return;
        const double cogs = CurrentUser::main()[ItemID::special_dungeon_02];
        if (!Tap(static_cast<int>(*next), "btn_levelup")) return;
        budget -= cogs - CurrentUser::main()[ItemID::special_dungeon_02];
    }
}

bool MechCostumeChores::OpenTab() {
    if (tab_open_ && Hands::Sees("HangarPage/ZodoCostumeCell")) return true;
    if (!Hands::Sees("HangarPage") && !hands_.Tap("MainMenu/tab_zodo")) return false;
    if (!hands_.Await("HangarPage/tab_costume") || !hands_.Tap("HangarPage/tab_costume")) return false;
    tab_open_ = hands_.Await("HangarPage/ZodoCostumeCell");
    return tab_open_;
}

const Object* MechCostumeChores::FindRow(int id) {
    if (!OpenTab()) return nullptr;
    for (const bool up : {false, true}) {
        for (int notch = 0; notch < kMostRowNotches; ++notch) {
            for (const Object* cell : FindShown("HangarPage/ZodoCostumeCell")) {
                const auto* shown = cell->Get<Cell<ZodoCostumeID>>();
                if (shown && static_cast<int>(shown->item()) == id) return cell;
            }
            if (!hands_.Scroll("HangarPage/costume/scroll", up)) return nullptr;
        }
    }
    return nullptr;
}

bool MechCostumeChores::Tap(int id, const char* button) {
    const Object* row = FindRow(id);
    const Object* target = row ? row->Find(button) : nullptr;
    if (!target || !hands_.Tap(*target)) return false;
    if (!Hands::Sees("NotEnoughPage") && !Hands::Sees("ShopAdsPage")) return true;
    hands_.ReturnTo("HangarPage");
    return false;
}

}  // namespace ember::playtest
