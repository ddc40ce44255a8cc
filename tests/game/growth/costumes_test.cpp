/*
 * Checks costumes from the grid through buying, levelling and wearing, down to what is stored.
 * Prepare puts one costume at a level with so much in hand, saves it and makes sure the costume
 * page is open; a test then presses a cell, uses the detail page or calls the step functions
 * directly. The pages hear of changes through events, so a test that changes the user by hand
 * raises the refresh itself. The selected costume is shared by all cells, and the fight flag
 * belongs to the session, so both outlast a single page.
 */
#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/widgets.h"
#include "game/core/session.h"
#include "game/data/chart_assistant.h"
#include "game/growth/common/zodo_descript_page.h"
#include "game/growth/costumes/costume_cell.h"
#include "game/growth/costumes/costume_descript_page.h"
#include "game/growth/costumes/costume_page.h"
#include "game/growth/costumes/costume_steps.h"
#include "game/growth/entry.h"
#include "game/items/costume_item.h"
#include "game/items/economy/change.h"
#include "game/items/row_lookup.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "game/shop/short_of_cash/shop_ads_page.h"
#include "game/ui/ui_assistant.h"
#include "tests/game/support/recorded_events.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

// Costume 2 is free and priced in gems; costume 30 comes from the shop.
constexpr CostumeID kFree = CostumeID::cs_02;
constexpr CostumeID kFromShop = CostumeID::cs_30;

class CostumesTest : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }
    // Hands out the user's own item, so set_level through it changes memory and neither pays nor
    // saves.
    static CostumeItem& costume(CostumeID id) { return user()[id]; }
    static const CostumeDesign& design(CostumeID id) { return costume(id).costume_design(); }

    // The costume at `level`, so much in hand, stored, and the costume page open.
    void Prepare(CostumeID id, int level, double gems, double cores = 0, double super_cores = 0) {
        costume(id).set_level(level);
        user().Set(ItemID::cash, gems);
        user().Set(ItemID::core, cores);
        user().Set(ItemID::super_core, super_cores);
        // A costume at level 0 queues nothing of its own.
        Save({PlayerTable::user_inventory,
              {PlayerTable::user_costume, TableParam().Set(costume(id).key(), level)}});
        // Lets the save finish, so that a later look at the stored tables finds these values as
        // the start.
        Skip(1);
        // A page that is already open is kept, so a second Prepare in one test changes the values
        // beneath a page that is showing.
        if (!page()) OpenCostumePage();
        Skip(0.5);
    }

    static CostumePage* page() { return Opened<CostumePage>(); }
    static CostumeDescriptPage* detail() { return Opened<CostumeDescriptPage>(); }

    // The costumes that the page's grid lists, which it keeps while it is closed.
    static int GridCount(const CostumePage* on) {
        // The page is passed in rather than looked up, because the lookup finds open pages and one
        // test counts the rows of a closed one.
        return on->object().Find("grid/scroll")->Get<ListView>()->count();
    }
    // Cells that are switched off are passed over, since one of them may still carry the id of a
    // costume it showed before. The result is null when the grid does not show the costume.
    static CostumeCell* CellOf(CostumeID id) {
        for (CostumeCell* cell : page()->object().GetAllInChildren<CostumeCell>()) {
            if (cell->object().active() && cell->item() == id) return cell;
        }
        return nullptr;
    }
    static Object& Part(const Component* owner, std::string_view name) {
        // A missing page and a missing part end the same way, in an exception that names the part,
        // so the test fails with a readable message instead of reading through null.
        Object* part = owner ? owner->object().Find(name) : nullptr;
        if (!part) throw std::runtime_error("nothing shows " + std::string(name));
        return *part;
    }
    static std::string TextOf(const Component* owner, std::string_view name) {
        return Part(owner, name).Get<Text>()->text();
    }
    // As a tap would: nothing happens while it is disabled.
    static void Press(const Component* owner, std::string_view name) {
        Part(owner, name).Get<Button>()->Click();
    }
    static bool Enabled(const Component* owner, std::string_view name) {
        return Part(owner, name).Get<Button>()->IsInteractable();
    }

    double StoredNumber(PlayerTable table, const std::string& column) const {
        const std::string stored = Stored(table, column);
        // A column with no value reads as "null", which std::stod would throw on, so it counts as
        // 0.
        return stored == "null" ? 0 : std::stod(stored);
    }
    double StoredLevel(CostumeID id) const {
        return StoredNumber(PlayerTable::user_costume, costume(id).key());
    }
    double StoredGems() const { return StoredNumber(PlayerTable::user_inventory, "i_1"); }
    double StoredCores() const { return StoredNumber(PlayerTable::user_inventory, "i_401"); }
};

TEST_F(CostumesTest, TheGridListsTheFreeCostumesAndOnlyTheOwnedOnesFromTheShop) {
    Prepare(kFree, 0, 0);
    const auto& table = ChartAssistant::main().costume;
    const auto free = std::ranges::count(table, CostumeType::free, &CostumeDesign::type);
    // With this check and the next, the table is known to hold both free costumes and others;
    // otherwise the grid could match the count without leaving anything out.
    ASSERT_GT(free, 0);
    ASSERT_LT(free, std::ssize(table)) << "the tables have no costume from the shop";
    EXPECT_EQ(std::ssize(CostumeGrid()), free);
    EXPECT_FALSE(std::ranges::count(CostumeGrid(), kFromShop));
    const std::string owned = Phrase("UI/Costume/detail/keep_msg");
    // The count starts at 1 though costume 2 is not owned: costume 1 is owned from the start.
    EXPECT_EQ(TextOf(page(), "txt_all_count"), owned + Format(" 1/{0}", table.size()))
        << "the count takes in the shop's costumes";

    // As the purchase mail grants one: the open page lists it and counts it.
    EXPECT_EQ(GridCount(page()), free);
    // Goes straight to Commit, past BuyCostume, which refuses costumes from the shop.
    ASSERT_TRUE(Commit({.goods = {{static_cast<int>(kFromShop), 1, RewardType::costume}}}));
    const std::vector<CostumeID> grid = CostumeGrid();
    EXPECT_EQ(std::ssize(grid), free + 1);
    // The costumes are compared by their order in the design, not by id, so the new one must have
    // been put in its place and not just added at the end.
    EXPECT_TRUE(std::ranges::is_sorted(grid, {}, [](CostumeID id) { return design(id).order; }));
    EXPECT_EQ(TextOf(page(), "txt_all_count"), owned + Format(" 2/{0}", table.size()));
    EXPECT_EQ(GridCount(page()), free + 1);
}

TEST_F(CostumesTest, AnOpenPageRedrawsAfterALevelAndAClosedOneHearsNothing) {
    Prepare(kFree, 1, 0, 1e9);
    ASSERT_TRUE(LevelUpCostume(kFree, ItemID::core));
    Skip(0.5);
    EXPECT_EQ(TextOf(CellOf(kFree), "txt_level"), "Lv.2");

    // The pointer is kept from before the closing, since page() does not find a page that is
    // closed.
    CostumePage* closed = page();
    UIAssistant::main().Close<CostumePage>();
    Skip(1);
    ASSERT_FALSE(closed->IsOpen());
    // Read after the closing has ended, so that a redraw on the way out cannot be mistaken for one
    // caused by the grant.
    const std::string count = TextOf(closed, "txt_all_count");
    const int listed = GridCount(closed);
    ASSERT_TRUE(Commit({.goods = {{static_cast<int>(kFromShop), 1, RewardType::costume}}}));
    EXPECT_EQ(TextOf(closed, "txt_all_count"), count) << "a closed page is not redrawn";
    EXPECT_EQ(GridCount(closed), listed);
    OpenCostumePage();
    Skip(0.5);
    // The text must now differ from the one kept by the closed page, which shows that the grant
    // was made and merely not drawn.
    EXPECT_NE(TextOf(page(), "txt_all_count"), count);
    EXPECT_EQ(GridCount(page()), listed + 1) << "it lists afresh as it opens";
}

TEST_F(CostumesTest, ACellShowsAPriceUntilOwnedAndThenItsLevelAndBonus) {
    const double price = design(kFree).purchase_count;
    // One gem short of the price, so the price must be shown and be red.
    Prepare(kFree, 0, price - 1);
    CostumeCell* cell = CellOf(kFree);
    ASSERT_TRUE(cell);
    EXPECT_EQ(TextOf(cell, "txt_price"), CostumePriceText(price));
    EXPECT_EQ(Part(cell, "txt_price").Get<Text>()->color.g, 0) << "red while short";
    EXPECT_FALSE(Part(cell, "level").active());
    EXPECT_FALSE(Part(cell, "ability").active());

    Prepare(kFree, 3, 0);
    cell = CellOf(kFree);
    // The level was set directly while the page was open, so the list is told to redraw before its
    // texts are read.
    page()->scroll->Redraw();
    EXPECT_FALSE(Part(cell, "btn_purchase").active());
    EXPECT_EQ(TextOf(cell, "txt_level"), "Lv.3");
    EXPECT_EQ(TextOf(cell, "txt_ability"),
              costume(kFree).ability_name() + "\n" + costume(kFree).GetAbilityText(0));
    // Costume 1 is the one worn at the start, so its cell has the mark and the owned costume 2 has
    // not.
    EXPECT_TRUE(Part(CellOf(CostumeID::cs_01), "img_equip").active());
    EXPECT_FALSE(Part(cell, "img_equip").active());
}

TEST_F(CostumesTest, PriceTextsAreWholeDigitsAndSaturate) {
    // The fraction is cut off, not rounded: 1500.9 gives 1500.
    EXPECT_EQ(CostumePriceText(1500.9), "1500");
    EXPECT_EQ(CostumePriceText(123456789012.0), "123456789012");
    // Beyond the range of a 64-bit integer the text stays at the nearest limit. Such a double has
    // no valid conversion to the integer type, so the limit must be applied before converting.
    EXPECT_EQ(CostumePriceText(1e300), "9223372036854775807");
    EXPECT_EQ(CostumePriceText(-1e300), "-9223372036854775808");
}

TEST_F(CostumesTest, BuyingPaysSavesSelectsAndOffersToWearIt) {
    const double price = design(kFree).purchase_count;
    // Five gems more than the price, so that what is left tells a right charge from a balance
    // merely set to 0.
    Prepare(kFree, 0, price + 5);
    RecordedEvents events;
    Press(CellOf(kFree), "btn_purchase");
    EXPECT_EQ(costume(kFree).level(), 1);
    EXPECT_EQ(user()[ItemID::cash], 5);
    EXPECT_EQ(CostumeCell::selected, static_cast<int>(kFree));
    EXPECT_TRUE(std::ranges::count(events.lines, "costume_buy 2=1")) << testing::PrintToString(events.lines);
    // The level and the charge are in memory at once; the stored tables and the mark on the cell
    // are read after this wait.
    Skip(1);
    EXPECT_EQ(StoredLevel(kFree), 1);
    EXPECT_EQ(StoredGems(), 5);
    EXPECT_TRUE(Part(CellOf(kFree), "img_selected").active());

    // Outside a fight the offer only closes.
    ZodoDescriptPage* offer = Opened<ZodoDescriptPage>();
    ASSERT_TRUE(offer);
    Tap(offer, "btn_confirm");
    Skip(0.5);
    EXPECT_FALSE(Opened<ZodoDescriptPage>());
    // Still costume 1: buying offers to wear the new costume, but outside a fight confirming does
    // not change what is worn.
    EXPECT_EQ(user().costume_id(), 1);

    // Both refusals come with only five gems in hand, and neither may touch them.
    EXPECT_FALSE(BuyCostume(kFree)) << "owned already";
    EXPECT_FALSE(BuyCostume(kFromShop)) << "only the shop sells it";
    EXPECT_EQ(user()[ItemID::cash], 5);
}

TEST_F(CostumesTest, AShortPriceBuysNothingAndOffersTheShop) {
    const double price = design(kFree).purchase_count;
    Prepare(kFree, 0, price - 1);
    Press(CellOf(kFree), "btn_purchase");
    Skip(1);
    EXPECT_TRUE(Opened<ShopAdsPage>());
    EXPECT_FALSE(Opened<ZodoDescriptPage>());
    EXPECT_EQ(costume(kFree).level(), 0);
    EXPECT_EQ(user()[ItemID::cash], price - 1);
    // The stored values are checked as well as those in memory, so a purchase that was refused but
    // still saved would show.
    EXPECT_EQ(StoredLevel(kFree), 0);
    EXPECT_EQ(StoredGems(), price - 1);
}

TEST_F(CostumesTest, TheDetailPageOfACostumeNotOwnedShowsItsLastLevelAndOffersNothing) {
    // Cores and super cores are plentiful, so the buttons can be off for no other reason than that
    // the costume is not owned.
    Prepare(kFree, 0, 0, 1e30, 10);
    Press(CellOf(kFree), "btn_descript");
    Skip(0.5);
    ASSERT_TRUE(detail());
    EXPECT_EQ(TextOf(detail(), "txt_level"), "");
    EXPECT_EQ(TextOf(detail(), "txt_name"), Phrase("costume/2/name"));
    EXPECT_TRUE(Part(detail(), "txt_if_max_level").active());
    // Without a level of its own, the costume is shown with the bonus of its last level, as a
    // preview of what it can become.
    EXPECT_EQ(TextOf(detail(), "txt_ability_value"), costume(kFree).GetAbilityText(design(kFree).max_level));
    EXPECT_FALSE(Enabled(detail(), "btn_equip"));
    EXPECT_FALSE(Enabled(detail(), "btn_core_purchase"));
    EXPECT_FALSE(Enabled(detail(), "btn_super_core_purchase"));
    // The button tells the bonus of level 1, the first that the costume could have.
    EXPECT_EQ(TextOf(detail(), "btn_core_purchase/txt_ability"), costume(kFree).GetAbilityText(1));
    EXPECT_FALSE(LevelUpCostume(kFree, ItemID::core));
    EXPECT_EQ(user()[ItemID::core], 1e30);
}

TEST_F(CostumesTest, CoresRaiseALevelAtTheCurvePriceAndASuperCoreCostsOne) {
    Prepare(kFree, 1, 0, 0, 0);
    // Read after the level is set, because the price follows the level: it is above 0 here and 0
    // at the last level.
    const double price = costume(kFree).core_price();
    ASSERT_GT(price, 0);
    user().Set(ItemID::core, price - 1);
    Press(CellOf(kFree), "btn_descript");
    Skip(0.5);
    EXPECT_FALSE(Enabled(detail(), "btn_core_purchase"));
    // The function is tried as well as the button, since the rule must hold without the page.
    EXPECT_FALSE(LevelUpCostume(kFree, ItemID::core));

    // Exactly the price is enough, and the page learns it from the counters.
    user().Add(ItemID::core, 1);
    // Adding a core changes the balance without telling the page; this event is what makes the
    // open page look again and switch its button on.
    CurrentUser::main().refreshed.Raise();
    ASSERT_TRUE(Enabled(detail(), "btn_core_purchase"));
    RecordedEvents events;
    Tap(detail(), "btn_core_purchase");
    EXPECT_EQ(costume(kFree).level(), 2);
    // The first step used up all the cores, so the next level can only come from the super core.
    EXPECT_EQ(user()[ItemID::core], 0);
    EXPECT_EQ(TextOf(detail(), "txt_level"), "Lv.2");
    EXPECT_TRUE(std::ranges::count(events.lines, "costume_lvup 2=1")) << testing::PrintToString(events.lines);

    user().Set(ItemID::super_core, 1);
    CurrentUser::main().refreshed.Raise();
    Tap(detail(), "btn_super_core_purchase");
    EXPECT_EQ(costume(kFree).level(), 3);
    EXPECT_EQ(user()[ItemID::super_core], 0);
    // With the one super core spent the button goes off by itself, with no refresh raised by the
    // test.
    EXPECT_FALSE(Enabled(detail(), "btn_super_core_purchase"));
    Skip(1);
    EXPECT_EQ(StoredLevel(kFree), 3);
    EXPECT_EQ(StoredCores(), 0);
}

TEST_F(CostumesTest, TheLastLevelShowsMaxAndTakesNoMore) {
    const int last = design(kFree).max_level;
    // Plenty of both kinds in hand, so the buttons are off because of the level and not the price.
    Prepare(kFree, last, 0, 1e30, 10);
    Press(CellOf(kFree), "btn_descript");
    Skip(0.5);
    for (const char* button : {"btn_core_purchase", "btn_super_core_purchase"}) {
        SCOPED_TRACE(button);
        EXPECT_FALSE(Enabled(detail(), button));
        // On each button the max mark takes the place of the price, so exactly one of the two is
        // switched on.
        EXPECT_TRUE(Part(detail(), std::string(button) + "/max").active());
        EXPECT_FALSE(Part(detail(), std::string(button) + "/price").active());
    }
    // A price of 0 means that there is no next level, not that it is free; the step is refused all
    // the same.
    EXPECT_EQ(costume(kFree).core_price(), 0);
    EXPECT_FALSE(LevelUpCostume(kFree, ItemID::super_core));
    EXPECT_EQ(costume(kFree).level(), last);
    EXPECT_EQ(user()[ItemID::super_core], 10);
}

TEST_F(CostumesTest, WearingNeedsAFightAndAnOwnedCostumeThatIsNotWorn) {
    Prepare(kFree, 1, 0);
    // Each of these three refusals has a single cause: costume 2 is owned but there is no fight,
    // then with a fight on, costume 3 is not owned and costume 1 is already worn.
    EXPECT_FALSE(WearCostume(kFree)) << "no fight";
    Session::current().is_playing = true;
    EXPECT_FALSE(WearCostume(CostumeID::cs_03)) << "not owned";
    EXPECT_FALSE(WearCostume(CostumeID::cs_01)) << "worn already";

    Press(CellOf(kFree), "btn_descript");
    Skip(0.5);
    // The detail page is opened after the flag is set, so its button is built for a fight.
    ASSERT_TRUE(Enabled(detail(), "btn_equip"));
    Tap(detail(), "btn_equip");
    EXPECT_EQ(user().costume_id(), 2);
    EXPECT_FALSE(Enabled(detail(), "btn_equip"));
    EXPECT_EQ(TextOf(detail(), "btn_equip/txt_label"), Phrase("costumes/detail/worn"));
    EXPECT_TRUE(Part(detail(), "equip").active());
    EXPECT_TRUE(Part(CellOf(kFree), "img_equip").active());
    Skip(1);
    // The worn costume is stored in the profile, apart from the table that holds the levels.
    EXPECT_EQ(Stored(PlayerTable::user_profile, "costume"), "2");
    // The flag belongs to the session and not to this fixture, so it is put back for whatever runs
    // next.
    Session::current().is_playing = false;
}

// The beginner hint opens a costume as the page opens; the end of the opening keeps that costume.
TEST_F(CostumesTest, AHintThatOpensACostumeWhileThePageOpensKeepsItsCostume) {
    Prepare(kFree, 1, 0);
    // Prepare has left the page open; it is closed here so that the test can catch the page in the
    // middle of opening.
    UIAssistant::main().CloseAll();
    Skip(1);
    OpenCostumePage();
    // Called with no wait after the opening, so the page is still on its way in when the costume
    // is chosen. The wait below then lets the opening end.
    page()->scroll->OnDescriptClicked(kFree);
    Skip(1);
    EXPECT_EQ(CostumeCell::selected, static_cast<int>(kFree));
    // The refresh makes the detail page draw itself again, and it must still be about costume 2.
    CurrentUser::main().refreshed.Raise();
    EXPECT_EQ(TextOf(detail(), "txt_name"), Phrase("costume/2/name"));

    // Without a costume's page the opening clears the selection.
    UIAssistant::main().CloseAll();
    Skip(1);
    OpenCostumePage();
    Skip(1);
    // 0 stands for no costume selected; the earlier choice of costume 2 must not carry over.
    EXPECT_EQ(CostumeCell::selected, 0);
}

TEST_F(CostumesTest, TheExpanderIgnoresTapsWhileItMovesAndEveryOpeningIsShort) {
    Prepare(kFree, 1, 0);
    // Finds the layout again at each call, so it reads the present position also after the page
    // was closed and reopened.
    const auto top = [] { return page()->object().Find("Layout")->Get<RectTransform>()->offset_max().y; };
    const double resting = top();
    Tap(page(), "btn_extension");
    Skip(0.1);
    // Falls in the middle of the move. Had it counted, the expander would have turned back and not
    // ended expanded.
    Tap(page(), "btn_extension");
    Skip(0.5);
    EXPECT_TRUE(page()->expander->expanded());
    // The full move is 600 units from the resting place, so a move cut short or made twice would
    // show.
    EXPECT_DOUBLE_EQ(top(), resting + 600);

    // Starts folding the page and closes it a tenth of a second later, so that the closing catches
    // the move half done.
    Tap(page(), "btn_extension");
    Skip(0.1);
    EXPECT_TRUE(page()->expander->moving());
    UIAssistant::main().CloseAll();
    Skip(1);
    OpenCostumePage();
    Skip(0.5);
    EXPECT_FALSE(page()->expander->expanded());
    EXPECT_FALSE(page()->expander->moving());
    // Back at the first resting place exactly: the unfinished move leaves no offset behind for the
    // next opening.
    EXPECT_DOUBLE_EQ(top(), resting);
}

}  // namespace
}  // namespace ember
