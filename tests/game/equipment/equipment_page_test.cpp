/*
 * Opens the equipment page by a hint, a tap or a menu call and checks what it marks, counts and
 * hands on to the detail page. A hint leaves a tab in detail_tab; the next click on gear spends
 * it, and without one the detail page keeps its own tab. The tests count CurrentUser's refreshed
 * signal to tell a change of the player from a mere choice. The page object survives its closing,
 * so its label can be compared before and after.
 */
#include "game/equipment/list/equipment_page.h"

#include "base/format.h"
#include "engine/canvas/widgets.h"
#include "game/data/chart_assistant.h"
#include "game/equipment/detail/weapon_upgrade_page.h"
#include "game/equipment/entry.h"
#include "game/equipment/list/equipment_cell.h"
#include "game/hud/entry.h"
#include "game/items/economy/change.h"
#include "game/items/equipment_item.h"
#include "game/server/current_user.h"
#include "game/ui/ui_assistant.h"
#include "tests/game/support/test_charts.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class EquipmentPageTest : public PlayerTest {};

TEST_F(EquipmentPageTest, AHintOpensTheWeaponsHandOnItsDetailTabOnceAndATapMarksItsCell) {
    OpenEquipmentPage();
    Skip(1);
    int refreshes = 0;
    // Subscribed once the page is open, so only what the hint causes is counted.
    const Subscription counting = CurrentUser::main().refreshed.Subscribe([&] { ++refreshes; });
    // The 2 is the number of DetailTab::weapon_merge, which the check on shown_tab() expects.
    ShowWeaponInEquipment(2101, 2);
    Skip(1);
    EquipmentPage* page = Opened<EquipmentPage>();
    WeaponUpgradePage* detail = Opened<WeaponUpgradePage>();
    ASSERT_TRUE(page && detail);
    EXPECT_EQ(detail->shown_tab(), DetailTab::weapon_merge);
    EXPECT_FALSE(page->detail_tab) << "the preset is spent by the tap";
    EXPECT_EQ(refreshes, 0) << "a choice changes nothing of the player's";
    EXPECT_EQ(EquipmentCell::selected, 2101);
    // Without this flag the loop would also pass if no active cell held 2101.
    bool marked = false;
    for (const EquipmentCell* cell : page->object().GetAllInChildren<EquipmentCell>()) {
        if (!cell->object().active()) continue;
        EXPECT_EQ(cell->object().Find("img_selected")->active(), cell->item().id == 2101) << cell->item().id;
        marked = marked || cell->item().id == 2101;
    }
    EXPECT_TRUE(marked);

    // The tab in view and the preset differ, so the last check can tell which one won. The ring's
    // click uses up conversion, and the weapon then comes back on ability.
    WeaponUpgradePage::ShowTab(DetailTab::weapon_ability);
    page->detail_tab = DetailTab::weapon_conversion;
    page->OnEquipmentClicked({GearSlot::ring, 3001001});
    Skip(1);
    EXPECT_FALSE(page->detail_tab) << "a ring spends the preset too";
    page->OnEquipmentClicked({GearSlot::right_weapon, 2101});
    Skip(1);
    EXPECT_EQ(Opened<WeaponUpgradePage>()->shown_tab(), DetailTab::weapon_ability)
        << "without a preset the detail page keeps its tab";
}

// Gear gained from a drop, as the fight pays it while the page is open, and while it is closed.
TEST_F(EquipmentPageTest, AnOpenPageCountsGearAsItIsGainedAndAClosedOneHearsNothing) {
    OpenEquipmentPage();
    Skip(1);
    EquipmentPage* page = Opened<EquipmentPage>();
    ASSERT_TRUE(page);
    page->ChooseCategory(GearSlot::left_weapon);
    Skip(1);
    const std::vector<Gear> all = Gear::AllFor(GearSlot::left_weapon);
    std::vector<Gear> unowned;
    for (const Gear& gear : all) {
        if (!gear.item().retention()) unowned.push_back(gear);
    }
    // One piece is gained while the page is open and another while it is closed.
    ASSERT_GE(unowned.size(), 2u);
    const auto owned = static_cast<int>(all.size() - unowned.size());
    // The reference is used across the closing and reopening below, which works because the page
    // that reopens is the same object.
    const Text& count = *page->object().Find("txt_retention_count")->Get<Text>();
    EXPECT_EQ(count.text(), Format("{0}/{1}", owned, all.size()));

    int refreshes = 0;
    const Subscription counting = CurrentUser::main().refreshed.Subscribe([&] { ++refreshes; });
    const auto drop = [](const Gear& gear) {
        // A failed ASSERT leaves only this lambda; the test itself goes on to its counts.
        ASSERT_TRUE(Commit({.kind = ChangeKind::income, .goods = {{gear.id, 1, RewardType::weapon}}}));
    };
    drop(unowned[0]);
    EXPECT_EQ(refreshes, 1);
    // With 3 of 10 owned the label would go from 3/10 to 4/10, stay there for the drop after
    // closing, and read 5/10 on reopening.
    EXPECT_EQ(count.text(), Format("{0}/{1}", owned + 1, all.size()));

    UIAssistant::main().Close<EquipmentPage>();
    Skip(1);
    ASSERT_FALSE(page->IsOpen());
    drop(unowned[1]);
    EXPECT_EQ(count.text(), Format("{0}/{1}", owned + 1, all.size())) << "a closed page is not redrawn";
    OpenEquipmentPage();
    Skip(1);
    EXPECT_EQ(Opened<EquipmentPage>(), page);
    EXPECT_EQ(count.text(), Format("{0}/{1}", owned + 2, all.size())) << "it is drawn afresh as it opens";
}

TEST_F(EquipmentPageTest, ATabListsTheItemsOfExactlyItsType) {
    auto& chart = ChartAssistant::main().weapon;
    EditRows(chart, [](WeaponDesign& row) {
        // Type 3 belongs to neither weapon slot, so 2102 has to drop out of both lists. Returning
        // true keeps the row itself in the table.
        if (row.id == 2102) row.type = 3;
        return true;
    });
    for (const GearSlot slot : {GearSlot::left_weapon, GearSlot::right_weapon}) {
        for (const Gear& gear : Gear::AllFor(slot)) EXPECT_NE(gear.id, 2102);
    }
    // An empty list would pass the loop above as well.
    EXPECT_FALSE(Gear::AllFor(GearSlot::right_weapon).empty());
}

}  // namespace
}  // namespace ember
