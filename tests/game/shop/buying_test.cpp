/*
 * Checks buying with goods and by advertisement: what is paid and received, how prices and limits
 * follow the day, and what survives a save that failed. The tests set a balance, buy through the
 * fixture's helpers and compare the record in memory, the stored amounts or the texts of a product
 * cell. Days and cool-downs pass by setting the true clock ahead in one step, while saving and
 * showing are waited for separately.
 */
#include "game/shop/products/buying.h"

#include "game/core/true_time.h"
#include "game/server/daily_resets.h"
#include "game/server/online.h"
#include "game/shop/page/product_cell.h"
#include "game/shop/page/shop_page.h"
#include "game/shop/products/product.h"
#include "tests/game/shop/shop_fixture.h"

namespace ember {
namespace {

// Three a day, from 100 gems at a rising price.
constexpr int kDefenceTicket = 404;

class Buying : public ShopFixture {
protected:
    static void AdvanceTrueTime(Ticks duration) {
        TrueTime::main().SetTime(TrueTime::Now() + duration, TrueTime::Zone());
    }
};

TEST_F(Buying, APriceRisesUpToTheDaysLimitAndStartsOverTheNextDay) {
    User().Set(ItemID::cash, 10000);
    // Prices of 100, 200 and 400 leave 9900, 9700 and 9300. The fourth try is over the limit of
    // three and takes nothing.
    for (const double left : {9900, 9700, 9300, 9300}) {
        BuyWithGoods(kDefenceTicket);
        EXPECT_EQ(User()[ItemID::cash], left);
    }
    AdvanceTrueTime(kTicksPerDay);
    OpenShop(ShopCategory::item);
    EXPECT_EQ(GoodsPriceOf(*FindShopItem(kDefenceTicket)).amount, 100);
}

TEST_F(Buying, ADailyResetThatFailedToBeSavedIsNotGivenAgainAfterARestart) {
    User().Set(ItemID::cash, 10000);
    // The last reset is put a day back in memory and in the store alike, so one is due now, and
    // would be due again after a restart if the old time stayed stored.
    User().set_last_reset_shop_tick(User().last_reset_shop_tick() - kTicksPerDay);
    SetStored(PlayerTable::user_shop, "reset_time", ToText(User().last_reset_shop_tick()));
    line().Inject(Fault::drop_request, 0, 1, "rows/write");
    OpenShop(ShopCategory::item);
    BuyWithGoods(kDefenceTicket);
    ASSERT_TRUE(WaitUntil([&] { return StoredAmount(ItemID::cash) == 9900; }));

    Restart();
    OpenShop(ShopCategory::item);
    // 200 is the price after one purchase that day. 100 would mean that the reset had run again
    // and forgotten it.
    EXPECT_EQ(GoodsPriceOf(*FindShopItem(kDefenceTicket)).amount, 200);
}

TEST_F(Buying, AReusedShopRowFollowsItsNewProduct) {
    User().Set(ItemID::cash, 10000);
    for (int bought = 0; bought < 3; ++bought) BuyWithGoods(kDefenceTicket);
    Online::main().products.clear();
    OpenShop(ShopCategory::item);
    Skip(1);
    ProductCell* cell = Opened<ShopPage>()->object().GetAllInChildren<ProductCell>().at(0);
    // One cell shows all of these in turn. Locked and open products alternate, so a price or a
    // lock left over from the product before would show.
    const struct {
        int shop_id;
        const char* price;
        bool enabled;
    } cases[] = {{kDefenceTicket, "Sold Out", false},
                 {401, "300", true},
                 {kDefenceTicket, "Sold Out", false},
                 {101, "-", false},  // The store does not know it.
                 {401, "300", true}};
    for (const auto& each : cases) {
        cell->Show(each.shop_id);
        EXPECT_EQ(cell->object().Find("txt_price")->Get<Text>()->text(), each.price) << each.shop_id;
        EXPECT_EQ(cell->object().Find("btn_purchase")->Get<Button>()->IsInteractable(), each.enabled)
            << each.shop_id;
    }
}

TEST_F(Buying, ExactlyThePriceIsEnoughAndLessChangesNothing) {
    // The gold received is reckoned from this value: 7 * 500 = 3500.
    User().set_best_gain_gold(7);
    User().Set(ItemID::game_money, 0);
    User().Set(ItemID::cash, 299);
    BuyWithGoods(401);
    EXPECT_EQ(User()[ItemID::cash], 299);
    EXPECT_EQ(User()[ItemID::game_money], 0);

    User().Set(ItemID::cash, 300);
    BuyWithGoods(401);
    EXPECT_EQ(User()[ItemID::cash], 0);
    EXPECT_EQ(User()[ItemID::game_money], 7 * 500);
}

TEST_F(Buying, AdvertisementsPayWhenFinishedWithACoolDownAndADailyLimit) {
    User().Set(ItemID::cash, 0);
    agrees = false;
    // Broken off, it pays nothing and starts no cool-down, or the first round below could not
    // reach 300.
    BuyWithAd(kAdsCashProduct, AdPlace::shop);
    agrees = true;
    for (const double gems : {300, 600, 900, 1200, 1500, 1500}) {
        BuyWithAd(kAdsCashProduct, AdPlace::shop);
        // Comes within the cool-down of the line before and is refused, though from another place.
        // Five rounds pay 300 each, up to 1500, and the sixth pays nothing.
        BuyWithAd(kAdsCashProduct, AdPlace::short_of_cash);
        EXPECT_EQ(User()[ItemID::cash], gems);
        AdvanceTrueTime(601 * kTicksPerSecond);
    }
    EXPECT_TRUE(FindShopItem(kAdsCashProduct)->first_purchase_cash());

    AdvanceTrueTime(kTicksPerDay);
    OpenShortOfCash();
    EXPECT_TRUE(IsAvailable(*FindShopItem(kAdsCashProduct)));
}

TEST_F(Buying, AdRemovalIsNotSoldToAPlayerWhoHasIt) {
    User().Set(ItemID::remove_buff_ads, 1);
    PurchasePage::ShowProduct(kRemoveAdsProduct);
    EXPECT_FALSE(Opened<PurchasePage>());
}

TEST_F(Buying, ADatedProductStartsOverOnlyWhenItsOfferChanges) {
    // January's offer, which returns in April. Loading took it up already.
    ShopItem& offer = *FindShopItem(601);
    EXPECT_EQ(offer.date_package_index(), 2030010);
    // The moves add up to 0, 10, 40 and 100 days. At 40 January's offer is over, yet the count
    // stands; at 100 April's offer has taken its place and the count is cleared.
    const auto count_after = [&](int days) {
        offer.set_purchased_count(2);
        AdvanceTrueTime(days * kTicksPerDay);
        DatedOfferRollover(User());
        return offer.purchased_count();
    };
    EXPECT_EQ(count_after(0), 2);
    EXPECT_EQ(count_after(10), 2);
    EXPECT_EQ(count_after(30), 2);
    EXPECT_EQ(count_after(60), 0);
    Skip(1);
    // The count comes first and the offer's index third, so both are saved together.
    EXPECT_EQ(Stored(PlayerTable::user_shop, "s_601"), R"("0,0,2030040,0")");
}

}  // namespace
}  // namespace ember
