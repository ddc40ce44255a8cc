/*
 * Checks the offers that run between two dates: which are listed at a given moment, what their
 * button says, when their purchase counts start over and how the page shows them. The tests move
 * the clock to a calendar date and then roll the offers over, since an item holds on to its
 * current offer. Where the tables have no fitting case, a test edits the loaded rows or the
 * store's products first. Pages are closed and opened again between steps, and pointers into them
 * are used across that.
 */
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/shop_product_type.h"
#include "game/server/daily_resets.h"
#include "game/server/online.h"
#include "game/shop/packages/dated_offers.h"
#include "game/shop/packages/limited_time_shop_page.h"
#include "game/shop/products/product.h"
#include "tests/game/shop/shop_fixture.h"
#include "tests/game/support/test_charts.h"

namespace ember {
namespace {

// The tables run one monthly offer a month (601 in January, 603 in March) and the two festival offers,
// which make a set with the bonus 703, every third month.
class LimitedOffers : public ShopFixture {
protected:
    // Sets the clock from a local time by taking the zone off, then rolls over. The rollover has
    // to come second, as it goes by the new time.
    static void MoveTo(CalendarTime local) {
        TrueTime::main().SetTime(ToTicks(local) - TrueTime::Zone(), TrueTime::Zone());
        DatedOfferRollover(User());
    }
    static Ticks Now() { return TrueTime::NowLocal(); }
    static void ShowFestival(const LimitedTimeShopPage& page) {
        page.object().Find("menu")->Get<TabStrip>()->Choose(static_cast<int>(OfferTab::event_shop));
    }
};

TEST_F(LimitedOffers, ListOnlyWhatRunsNowInTheOffersOrder) {
    // Nothing has moved the clock yet: it stands in January, where one monthly offer runs and no
    // festival.
    EXPECT_EQ(RunningOffers(OfferTab::limited_shop, Now()), std::vector<int>{601});
    EXPECT_TRUE(RunningOffers(OfferTab::event_shop, Now()).empty());
    EXPECT_TRUE(BannerGroups(Now()).empty());

    MoveTo({.year = 2030, .month = 3, .day = 15});
    EXPECT_EQ(RunningOffers(OfferTab::limited_shop, Now()), std::vector<int>{603});
    EXPECT_EQ(RunningOffers(OfferTab::event_shop, Now()), (std::vector<int>{701, 702}));
    // Both festival offers lead to the same bonus, which has one banner.
    EXPECT_EQ(BannerGroups(Now()), std::vector<int>{703});
}

TEST_F(LimitedOffers, AnOfferThatStartsThisVeryMomentIsTakenUpButNotListedYet) {
    const Ticks february = ToTicks({.year = 2030, .month = 2, .day = 1});
    MoveTo({.year = 2030, .month = 2, .day = 1});
    // Taking an offer up counts its start as inside, while listing it wants a later time. At
    // midnight the list is empty, and a second later it holds 602.
    EXPECT_EQ(FindShopItem(602)->date_package_design()->start_date, february);
    EXPECT_TRUE(RunningOffers(OfferTab::limited_shop, Now()).empty());
    MoveTo({.year = 2030, .month = 2, .day = 1, .second = 1});
    EXPECT_EQ(RunningOffers(OfferTab::limited_shop, Now()), std::vector<int>{602});
}

TEST_F(LimitedOffers, SortTheirOrderStablyAndKeepTheShopsOrderOnATie) {
    MoveTo({.year = 2030, .month = 3, .day = 15});
    // The later offer gets the lower order, so the list has to turn round against the shop's
    // order.
    EditRows(ChartAssistant::main().shop_package_date, [](ShopPackageDateDesign& offer) {
        if (offer.link_package_id == 701) offer.order = 2;
        if (offer.link_package_id == 702) offer.order = 1;
        return true;
    });
    EXPECT_EQ(RunningOffers(OfferTab::event_shop, Now()), (std::vector<int>{702, 701}));
    // With the same order everywhere the place in the shop decides, and 701 comes first again.
    EditRows(ChartAssistant::main().shop_package_date, [](ShopPackageDateDesign& offer) {
        offer.order = 1;
        return true;
    });
    EXPECT_EQ(RunningOffers(OfferTab::event_shop, Now()), (std::vector<int>{701, 702}));
}

TEST_F(LimitedOffers, SayWhenTheyEndAndHowLongIsLeft) {
    EXPECT_EQ(EndDateText(*FindShopItem(601)->date_package_design()), "Until 1/31/2030 11 PM");
    // Hours are not folded into days, so 30 hours and 5 minutes read 30:05:00. A time already past
    // reads as zero, without the hours.
    EXPECT_EQ(RemainText(30 * kTicksPerHour + 5 * kTicksPerMinute), "30:05:00 left");
    EXPECT_EQ(RemainText(-kTicksPerSecond), "00:00 left");
}

TEST_F(LimitedOffers, OpenTheirButtonOnlyWhileTheyCanBeBought) {
    ShopItem& offer = *FindShopItem(601);
    const Ticks end = offer.date_package_design()->end_date;
    // Changes the product type in the offer's own row, so that one offer serves the cases with and
    // without a limit.
    const auto set_type = [](ShopProductType type) {
        EditRows(ChartAssistant::main().shop, [type](ShopDesign& row) {
            if (row.id == 601) row.product_type = static_cast<int>(type);
            return true;
        });
    };
    // The time is handed to ButtonOf, so the clock stays where it is. The end itself is already
    // shut: end - 1 is the last tick that can buy. Being sold out, ended or unknown to the store
    // each locks the button, but an ended offer keeps its price text, while the other two replace
    // it.
    const struct {
        ShopProductType type;
        int bought;
        Ticks now;
        bool listed_in_store;
        OfferButton expected;
    } cases[] = {
        {ShopProductType::limit, 0, Now(), true, {"USD 10", "Limit 0/3", true}},
        {ShopProductType::limit, 2, end - 1, true, {"USD 10", "Limit 2/3", true}},
        {ShopProductType::limit, 3, Now(), true, {"Sold Out", "Limit 3/3", false}},
        {ShopProductType::limit, 0, end, true, {"USD 10", "Limit 0/3", false}},
        {ShopProductType::limit, 0, Now(), false, {"-", "Limit 0/3", false}},
        // Without a limit it still closes with its offer.
        {ShopProductType::always, 9, Now(), true, {"USD 10", "", true}},
        {ShopProductType::always, 9, end + 1, true, {"USD 10", "", false}},
        {ShopProductType::always, 0, Now(), false, {"-", "", false}},
    };
    // A case may take the offer's product out of the store's list, so the full list is put back
    // before each one.
    const std::vector<Online::ProductInfo> store = Online::main().products;
    for (const auto& c : cases) {
        set_type(c.type);
        offer.set_purchased_count(c.bought);
        Online::main().products = store;
        if (!c.listed_in_store)
            std::erase_if(Online::main().products, [&](const Online::ProductInfo& product) {
                return product.id == offer.product_id();
            });
        const OfferButton button = ButtonOf(offer, c.now);
        EXPECT_EQ(button.price, c.expected.price) << c.bought << " bought";
        EXPECT_EQ(button.limit, c.expected.limit) << c.bought << " bought";
        EXPECT_EQ(button.enabled, c.expected.enabled) << c.bought << " bought, at " << FormatIsoTime(c.now);
    }
}

TEST_F(LimitedOffers, StartOverWhenTheGameLoadsInANewOffer) {
    FindShopItem(601)->set_purchased_count(3);
    Save(PlayerTable::user_shop);
    // The restart loads from the store, so the full count under January's index has to be there
    // first, or the zero below would prove nothing.
    ASSERT_TRUE(WaitUntil([&] { return Stored(PlayerTable::user_shop, "s_601") == R"("3,0,2030010,0")"; }));
    // January's offer returns in April.
    PassTime(ToTicks({.year = 2030, .month = 4, .day = 2}) - now());
    // The test calls no rollover itself: after the restart April's offer must already be in place.
    Restart();
    EXPECT_EQ(FindShopItem(601)->purchased_count(), 0);
    EXPECT_EQ(FindShopItem(601)->date_package_index(), 2030040);
    ASSERT_TRUE(WaitUntil([&] { return Stored(PlayerTable::user_shop, "s_601") == R"("0,0,2030040,0")"; }));
}

TEST_F(LimitedOffers, DecideTheFestivalTabOnceForThePagesLife) {
    OpenLimitedTimeShop();
    Skip(1);
    const auto* page = Opened<LimitedTimeShopPage>();
    ASSERT_TRUE(page);
    const auto* festival = page->object().Find("tab_event")->Get<Toggle>();
    EXPECT_FALSE(festival->interactable());

    CloseEverything();
    MoveTo({.year = 2030, .month = 3, .day = 15});
    OpenLimitedTimeShop();
    Skip(1);
    // The festival runs in March, yet the tab stays as it was at the first opening in January. The
    // pointer dates from then too, so the page has to keep its object when closed.
    EXPECT_FALSE(festival->interactable());
}

TEST_F(LimitedOffers, TurnTheirBannersEveryThreeSecondsOnlyWhenThereAreSeveral) {
    MoveTo({.year = 2030, .month = 3, .day = 15});
    OpenLimitedTimeShop();
    Skip(0.5);
    auto* page = Opened<LimitedTimeShopPage>();
    ASSERT_TRUE(page);
    ShowFestival(*page);
    const auto* banners = page->object().Find("ads_scroll")->Get<AdsScrollPage>();
    // Offers 701 and 702 lead to the same bonus, which makes one banner.
    ASSERT_EQ(banners->total_count(), 1);
    // Longer than one turn, so the banner would have moved if there were another to move to.
    Skip(4);
    EXPECT_EQ(banners->current_scroll_index(), 0);

    // A second set, whose bonus is the first festival offer, adds a banner.
    CloseEverything();
    EditRows(ChartAssistant::main().shop, [](ShopDesign& row) {
        // 702 now leads to 701 while 701 still leads to 703: two bonuses, so two banners.
        if (row.id == 702) row.set_link_reward = 701;
        return true;
    });
    OpenLimitedTimeShop();
    Skip(0.5);
    ShowFestival(*page);
    ASSERT_EQ(banners->total_count(), 2);
    const int first = banners->current_scroll_index();
    // Counted from the choice of the tab, the turns come at 3, 6 and 9 seconds, and the looks at
    // 2.5, 5.5, 8.5 and 11.5. None falls on a turn, so small delays do not change the result.
    Skip(2.5);
    EXPECT_EQ(banners->current_scroll_index(), first);
    for (const int turn : {1, 2, 3}) {
        Skip(3);
        // With two banners the index goes back and forth: from 0 it reads 1, 0, 1.
        EXPECT_EQ(banners->current_scroll_index(), (first + turn) % 2) << "turn " << turn;
    }
    // Closing the page takes the banners back.
    CloseEverything();
    EXPECT_EQ(banners->total_count(), 0);
}

TEST_F(LimitedOffers, ABoughtOutPackageOpensNoPurchase) {
    FindShopItem(601)->set_purchased_count(3);
    LimitedTimeShopPage::OnPurchaseClicked(601);
    LimitedTimeShopPage::OnPurchaseClicked(12345);
    EXPECT_FALSE(Opened<PurchasePage>());
    // One below the limit of three, the same call opens the page, so it was the count that stood
    // in the way.
    FindShopItem(601)->set_purchased_count(2);
    LimitedTimeShopPage::OnPurchaseClicked(601);
    EXPECT_TRUE(Opened<PurchasePage>());
}

TEST_F(LimitedOffers, APurchaseLeftOpenPastTheOffersEndCannotBeMade) {
    const Ticks end = FindShopItem(601)->date_package_design()->end_date;
    LimitedTimeShopPage::OnPurchaseClicked(601);
    Skip(0.5);
    const PurchasePage* page = Opened<PurchasePage>();
    ASSERT_TRUE(page);
    const Button& buy = *page->object().Find("btn_purchase")->Get<Button>();
    EXPECT_TRUE(buy.interactable());

    // The offer ends while its page is open. Nothing reopens the page, so it has to lock its own
    // button within the next tenth of a second.
    TrueTime::main().SetTime(end - TrueTime::Zone(), TrueTime::Zone());
    Skip(0.1);
    EXPECT_FALSE(buy.interactable());
    // The tap on the locked button must not reach the store.
    Tap(page, "btn_purchase");
    EXPECT_FALSE(Online::main().purchasing());
}

}  // namespace
}  // namespace ember
