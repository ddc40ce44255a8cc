/*
 * Fills a reward list twice, first with a known weapon and then with a reward that cannot be
 * resolved, and checks that the reused cell drops icon, count and badge and returns to the plain
 * frame.
 */
#include "game/items/economy/reward_item_cell.h"

#include "engine/scene/scene.h"
#include "game/core/atlas_assistant.h"
#include "game/data/chart_assistant.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

using RewardCells = PlayerTest;

// Cells are reused, so a line that names nothing known must not leave the previous reward in view.
TEST_F(RewardCells, ARefilledCellShowsNothingOfTheRewardBefore) {
    Object& list = Scene::main().root().AddChild("list");
    const WeaponDesign& weapon = ChartAssistant::main().weapon.back();
    // A badge is expected only for a weapon with a grade, so without one the later check would
    // prove nothing.
    ASSERT_GT(weapon.grade, 0);
    const RewardItem known{weapon.id, 3, RewardType::weapon};
    const auto shown = [&](std::string_view child) { return list.Find(child); };

    // One has a real id under an unknown type, the other an id that no row has.
    for (const RewardItem unknown : {RewardItem{weapon.id, 3, RewardType{42}}, RewardItem{-1, 3}}) {
        // The known reward goes in anew for each case, so that there is something to clear.
        RewardItemCell::Fill(list, {known});
        ASSERT_NE(shown("img_icon")->Get<Image>()->sprite(), nullptr);
        ASSERT_EQ(shown("txt_count")->Get<Text>()->text(), "x3");
        ASSERT_TRUE(shown("grade_badge")->active());

        const std::vector<Ref<RewardItemCell>> cells = RewardItemCell::Fill(list, {unknown});
        ASSERT_EQ(cells.size(), 1);
        EXPECT_EQ(list.GetAllInChildren<RewardItemCell>(true).size(), 1) << "the cell is reused";
        EXPECT_EQ(shown("img_icon")->Get<Image>()->sprite(), nullptr) << static_cast<int>(unknown.type);
        EXPECT_EQ(shown("txt_count")->Get<Text>()->text(), "");
        EXPECT_FALSE(shown("grade_badge")->active());
        EXPECT_EQ(cells[0]->object().Get<Image>()->sprite(), AtlasAssistant::GetIcon("ui_cell_plain"));
    }
}

}  // namespace
}  // namespace ember
