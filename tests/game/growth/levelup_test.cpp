/*
 * Checks buying hero levels with gold, through BuyHeroLevels and through the buttons of the
 * upgrade page, at the edges of price and level cap. Prepare puts the level and gold in place and
 * opens the page, so it has to run before a button is looked up.
 */
#include "engine/canvas/widgets.h"
#include "game/growth/entry.h"
#include "game/growth/hero/hero_levels.h"
#include "game/growth/upgrade_page.h"
#include "game/items/ability_assistant.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "game/ui/widgets/item_counter.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class LevelupTest : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }

    void Prepare(int level, double gold) {
        user().set_rir_level(level);
        user().Set(ItemID::game_money, gold);
        Save({PlayerTable::user_inventory, PlayerTable::user_profile});
        AbilityAssistant::main().Refresh();
        OpenUpgradePage();
        // Raised once the page is open, so that what listens on it redraws for the gold just set.
        ItemCounter::refresh.Raise();
        Skip(0.5);
    }

    static bool IsEnabled(const char* button) {
        return Opened<UpgradePage>()->object().Find(button)->Get<Button>()->IsInteractable();
    }
};

TEST_F(LevelupTest, ExactlyThePriceIsEnoughAndOneLessIsNot) {
    // The price from level 1 to level 11 is that of the ten levels the button sells.
    const double price = AbilityAssistant::main().GetLevelupPrice(1, 11);
    Prepare(1, price - 1);
    EXPECT_FALSE(IsEnabled("btn_10up"));
    EXPECT_FALSE(BuyHeroLevels(10));
    EXPECT_EQ(user().rir_level(), 1);

    user().Add(ItemID::game_money, 1);
    ItemCounter::refresh.Raise();
    Tap(Opened<UpgradePage>(), "btn_10up");
    EXPECT_EQ(user().rir_level(), 11);
    EXPECT_EQ(user()[ItemID::game_money], 0);
    EXPECT_FALSE(IsEnabled("btn_1up"));
    // The level-up effect rises off the doll.
    const Object* effect = Opened<UpgradePage>()->object().Find("rir_parent")->Find("LevelupEffect");
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->active());
}

TEST_F(LevelupTest, NoStepPassesTheCap) {
    // Five levels below the cap, one more level fits but ten would end five above it. The step is
    // refused whole, not shortened, and with 1e200 gold the price plays no part.
    Prepare(AbilityAssistant::main().max_level() - 5, 1e200);
    EXPECT_TRUE(IsEnabled("btn_1up"));
    EXPECT_FALSE(IsEnabled("btn_10up"));
    EXPECT_FALSE(IsEnabled("btn_100up"));
    EXPECT_FALSE(BuyHeroLevels(10));
}

TEST_F(LevelupTest, ThePageReopensOnItsLastTab) {
    Prepare(1, 0);
    // This reference is used again after the page is closed and reopened, so the test relies on
    // the page object being kept.
    Object& page = Opened<UpgradePage>()->object();
    EXPECT_TRUE(page.Find("levelup")->active());
    EXPECT_TRUE(page.Find("CS_01"));

    page.Find("tab_information")->Get<Toggle>()->SetOn(true);
    UIAssistant::main().CloseAll();
    OpenUpgradePage();
    EXPECT_TRUE(page.Find("information")->active());
    EXPECT_FALSE(page.Find("levelup")->active());
    EXPECT_FALSE(page.Find("CS_01")) << "the doll goes back to the pool";
}

}  // namespace
}  // namespace ember
