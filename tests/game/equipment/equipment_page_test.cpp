#include "game/equipment/list/equipment_page.h"
#include "game/data/chart_assistant.h"
#include "game/equipment/detail/weapon_upgrade_page.h"
#include "game/equipment/entry.h"
#include "game/equipment/list/equipment_cell.h"
#include "game/hud/entry.h"
#include "game/server/current_user.h"
#include "tests/game/support/test_charts.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class EquipmentPageTest : public PlayerTest {};

TEST_F(EquipmentPageTest, AHintOpensTheWeaponsHandOnItsDetailTabOnceAndATapRefreshesTheCounters) {
    OpenEquipmentPage();
    Skip(1);
    int refreshes = 0;
    const Subscription counting = CurrentUser::main().refreshed.Subscribe([&] { ++refreshes; });
    ShowWeaponInEquipment(2101, 2);
    Skip(1);
    EquipmentPage* page = Opened<EquipmentPage>();
    WeaponUpgradePage* detail = Opened<WeaponUpgradePage>();
    ASSERT_TRUE(page && detail);
    EXPECT_EQ(detail->shown_tab(), DetailTab::weapon_merge);
    EXPECT_FALSE(page->detail_tab) << "the preset is spent by the tap";
    EXPECT_GE(refreshes, 1);
    EXPECT_EQ(EquipmentCell::selected, 2101);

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

TEST_F(EquipmentPageTest, ATabListsTheItemsOfExactlyItsType) {
    auto& chart = ChartAssistant::main().weapon;
    EditRows(chart, [](WeaponDesign& row) {
        if (row.id == 2102) row.type = 3;
        return true;
    });
    for (const GearSlot slot : {GearSlot::left_weapon, GearSlot::right_weapon}) {
        for (const Gear& gear : Gear::AllFor(slot)) EXPECT_NE(gear.id, 2102);
    }
    EXPECT_FALSE(Gear::AllFor(GearSlot::right_weapon).empty());
}

}  // namespace
}  // namespace ember
