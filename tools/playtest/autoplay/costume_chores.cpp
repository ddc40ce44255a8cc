#include "tools/playtest/autoplay/costume_chores.h"

#include "game/data/chart_assistant.h"
#include "game/growth/costumes/costume_cell.h"
#include "game/growth/costumes/costume_steps.h"
#include "game/items/costume_item.h"
#include "game/server/current_user.h"
#include "tools/playtest/paths.h"

namespace ember::playtest {
namespace {

// The grid is short: a cell is looked for over this many notches.
constexpr int kMostNotches = 12;
// Levels in one round, so that a round ends soon.
constexpr int kMostLevels = 5;
// Gems that the summons keep: a costume is bought only with what lies above them.
constexpr double kGemsForSummons = 3000;
// The core draws take cores too: a level may cost no more than this share of those in hand.
constexpr double kCoreShare = 0.5;

// The free costume not owned that costs least, or 0.
int CheapestToBuy() {
    int cheapest = 0;
    double least = 0;
    for (const CostumeDesign& row : ChartAssistant::main().costume) {
        const CostumeID id{row.id};
        if (row.type != CostumeType::free || CurrentUser::main()[id].retention()) continue;
        if (cheapest == 0 || row.purchase_count < least) {
            cheapest = row.id;
            least = row.purchase_count;
        }
    }
    return cheapest;
}

// The owned costume whose next level costs fewest cores and leaves the draws their share, or 0.
int CheapestToLevel() {
    int cheapest = 0;
    double least = 0;
    for (const CostumeID id : CostumeGrid()) {
        const CostumeItem& costume = CurrentUser::main()[id];
        const Price price = CostumeLevelPrice(id, ItemID::core);
        if (!costume.retention() || costume.is_max_level() || !price.CanBePaid() ||
            price.amount > kCoreShare * CurrentUser::main()[ItemID::core])
            continue;
        if (cheapest == 0 || price.amount < least) {
            cheapest = costume.id;
            least = price.amount;
        }
    }
    return cheapest;
}

}  // namespace

void CostumeChores::Dress() {
    if (Hands::Sees("MainMenu/lock_costume")) return;
    Buy();
    hands_.ReturnToMainScreen();
    LevelUp();
}

const Object* CostumeChores::FindCell(int costume_id) {
    if (!Hands::Sees("CostumePage") && !hands_.Tap("MainMenu/tab_costume")) return nullptr;
    if (!hands_.Await("CostumePage/CostumeCell")) return nullptr;
    for (int notch = 0; notch < kMostNotches; ++notch) {
        for (const Object* cell : FindShown("CostumePage/CostumeCell")) {
            if (static_cast<int>(cell->Get<CostumeCell>()->item()) == costume_id) return cell;
        }
        if (!hands_.Scroll("CostumePage/scroll")) break;
    }
    return nullptr;
}

void CostumeChores::Buy() {
    const int id = CheapestToBuy();
    if (id == 0) return;
    const Price price = CostumePurchasePrice(CostumeID{id});
    if (CurrentUser::main()[price.item] < price.amount + kGemsForSummons) return;
    const Object* cell = FindCell(id);
    const Object* button = cell ? cell->Find("btn_purchase") : nullptr;
    if (!button || !hands_.Tap(*button)) return;
    if (hands_.Await("ZodoDescriptPage/btn_confirm")) hands_.Tap("ZodoDescriptPage/btn_confirm");
}

void CostumeChores::LevelUp() {
    int id = CheapestToLevel();
    for (int levels = 0; id != 0 && levels < kMostLevels; id = CheapestToLevel()) {
        const Object* cell = FindCell(id);
        const Object* button = cell ? cell->Find("btn_descript") : nullptr;
        if (!button || !hands_.Tap(*button) || !hands_.Await("CostumeDescriptPage/btn_core_purchase")) return;
        // This costume while it stays the cheapest.
        while (levels < kMostLevels && CheapestToLevel() == id &&
               hands_.Tap("CostumeDescriptPage/btn_core_purchase"))
            ++levels;
        hands_.ReturnTo("CostumePage");
        if (CheapestToLevel() == id) return;
    }
}

}  // namespace ember::playtest
