/*
 * Compares the whole list of events that growing and buying leave behind, their order included.
 * Balances are set from the prices themselves or to small known sums, so each remainder in the log
 * is known beforehand. The recorder is created after the set-up, just ahead of the actions whose
 * lines are compared.
 */
#include "game/equipment/weapon_upgrades.h"
#include "game/growth/hero/hero_levels.h"
#include "game/items/weapon_item.h"
#include "game/shop/mailbox/mail_assistant.h"
#include "game/shop/products/buying.h"
#include "game/shop/products/product.h"
#include "game/shop/purchase/store_assistant.h"
#include "tests/game/shop/shop_fixture.h"
#include "tests/game/support/recorded_events.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class EconomyLog : public ShopFixture {};

TEST_F(EconomyLog, GrowthTellsTheNewLevelAndWhatIsLeftButALimitBreakTheStageBefore) {
    WeaponItem& weapon = User()[1111];
    weapon.set_real_count(1);
    // Raised to its limit before the prices are read, as the limit break is made from there at
    // these prices.
    weapon.set_level(weapon.limit_level());
    const auto [first, second] = MaxupPrices(weapon);
    const Price gold = HeroLevelsPrice(10);
    User().Set(gold.item, gold.amount);
    // Gold covers the ten levels exactly, while the materials leave 5 and 7 over. Two different
    // remainders would show up fields that were swapped.
    User().Set(first.item, first.amount + 5);
    User().Set(second.item, second.amount + 7);

    RecordedEvents events;
    BuyHeroLevels(10);
    // Comes after the levels, so its line already carries char_lv=11, one plus ten, while
    // maxup_lv=0 is still the stage before the break.
    MaxUp(weapon);
    EXPECT_THAT(events.lines,
                ElementsAre("char_lv 11=1",
                            fmt::format("log_char_levelup char_lv=11 account_lv=1 chapter=1 stage=1 "
                                        "lvup_range=10 keep_coin=0 use_coin={}",
                                        gold.amount),
                            "weapon_maxup 1111=1",
                            fmt::format("log_weapon_maxup char_lv=11 account_lv=1 weapon_id=1111 maxup_lv=0 "
                                        "keep_upgrade=5 keep_superalloy=7 use_upgrade={} use_superalloy={}",
                                        first.amount, second.amount)));
}

TEST_F(EconomyLog, EachWayOfBuyingHasItsOwnEvents) {
    constexpr int kTicket = 404;
    constexpr int kGemPack = 101;
    // The ticket costs 100, so 30 gems are left, and two tickets become three.
    User().Set(ItemID::cash, 130);
    User().Set(ItemID::special_dungeon_ticket, 2);

    RecordedEvents events;
    BuyWithGoods(kTicket);
    BuyWithAd(kAdsCashProduct, AdPlace::short_of_cash);
    // Each purchase is waited out before the next, because the lines are compared in order.
    Skip(1);
    StoreAssistant::main().Buy(FindShopItem(kGemPack)->product_id(), {});
    Skip(1);
    // The bought pack is received as mail, which logs a line of its own with the 1000 gems.
    MailAssistant::main().ReciveOnePurchaseMail(kGemPack, 0);
    Skip(1);
    EXPECT_THAT(
        events.lines,
        ElementsAre(
            "shop_item 404=1",
            "log_shop keep_befor_goods=2 keep_goods=3 get_goods=1 char_lv=1 account_lv=1 shop_id=404 "
            "keep_befor_price=130 keep_price=30 use_price=100",
            "ad_goods 100=1", "log_shop_ad char_lv=1 account_lv=1 shop_id=100 skip_flag=2 place=2",
            "shop_item 101=1",
            MatchesRegex(
                "log_shop_iap char_lv=1 account_lv=1 shop_id=101 pass_bool=0 iap_price=[0-9.]+ place=1"),
            "log_mail type=2 get_goods=1 get_goods_count=1000"));
}

}  // namespace
}  // namespace ember
