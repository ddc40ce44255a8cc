/*
 * Buys level-ups and limit-breaks, equips gear and reads mastery ladders for a player whose
 * balances sit at the exact price or just below it. A purchase takes its prices from the weapon's
 * present level, so a test sets the level first, then the balances, then buys. A refusal must
 * leave balances and weapon as they were and open a page whose button leads to the missing
 * material once the stage allows. Ownership, caps and gaps in the tables are checked as further
 * reasons to refuse.
 */
#include "game/data/chart_assistant.h"
#include "game/equipment/detail/bonus_line.h"
#include "game/equipment/detail/weapon_upgrade_page.h"
#include "game/equipment/equipping.h"
#include "game/equipment/mastery.h"
#include "game/equipment/weapon_upgrades.h"
#include "game/items/accessory_item.h"
#include "game/items/economy/not_enough_page.h"
#include "game/items/economy/prices.h"
#include "game/items/weapon_item.h"
#include "game/modes/agit/agit_pages.h"
#include "game/modes/brother_dungeon/brother_dungeon_pages.h"
#include "game/server/current_user.h"
#include "game/shop/short_of_cash/shop_ads_page.h"
#include "tests/game/support/test_charts.h"
#include "tests/game/support/test_player.h"
#include "tests/support/expect_errors.h"

namespace ember {
namespace {

class EquipmentTest : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }

    // Returns the player's own item, so later changes to it are the player's. Limit-breaks are
    // left as they were.
    static WeaponItem& Own(int weapon_id, int level = 1) {
        WeaponItem& weapon = user()[weapon_id];
        weapon.set_real_count(1);
        weapon.set_level(level);
        return weapon;
    }

    // Sets the amounts and does not add to them, so a repeated call makes good what an earlier
    // round took away.
    static void Hold(const WeaponPrices& prices) {
        for (const Price& price : prices) user().Set(price.item, price.amount);
    }
};

TEST_F(EquipmentTest, TheAutomaticEquipTakesTheHighestOwnedIdOfItsSlotAlone) {
    // The level does not decide: 1102 at 20 loses to 1103 at 1. Owning 2104 must not disturb the
    // right hand, which keeps 2101.
    Own(1102, 20);
    Own(1103);
    Own(2104);
    user().GetAccessory(3002001).set_real_count(1);

    AutoEquip(GearSlot::left_weapon);
    AutoEquip(GearSlot::ring);
    Equip({GearSlot::pendant, 4002001});
    Skip(1);
    // After a restart the ids have to come from what was saved.
    Restart();
    EXPECT_EQ(user().left_weapon_id(), 1103);
    EXPECT_EQ(user().right_weapon_id(), 2101);
    EXPECT_EQ(user().ring_id(), 3002001);
    EXPECT_EQ(user().pendant_id(), 4001001) << "a pendant that is not owned cannot be worn";
    // 1103 is already the best owned on the left, while the right hand wears 2101 with 2104 in
    // stock.
    EXPECT_FALSE(Gear::BetterFor(GearSlot::left_weapon));
    EXPECT_TRUE(Gear::BetterFor(GearSlot::right_weapon));
}

TEST_F(EquipmentTest, AStepNeedsBothOfItsPricesAndTakesExactlyThose) {
    struct Step {
        WeaponPrices (*prices)(const WeaponItem&);
        bool (*buy)(WeaponItem&);
        const char* after;
        // Answers a shortage of each price by its place, whatever the material.
        std::array<const char*, 2> answers;
    };
    // Level 19 is one below the first cap. The level-up brings the weapon to 20, and only there
    // can the limit-break be bought, so the order of the steps matters.
    WeaponItem& weapon = Own(1111, 19);
    for (const Step& step :
         {Step{LevelupPrices, LevelUp, "20,1,0", {"weapon/movepopup08", "weapon/movepopup01"}},
          {MaxupPrices, MaxUp, "20,1,1", {"", "weapon/movepopup01"}}}) {
        const WeaponPrices prices = step.prices(weapon);
        for (size_t place = 0; place < prices.size(); ++place) {
            // Both prices are filled up again each round, so just the one at `place` is short, by
            // 1.
            Hold(prices);
            user().Add(prices[place].item, -1);
            const auto before = std::pair(user().amounts(), weapon.serialize());
            EXPECT_FALSE(step.buy(weapon));
            EXPECT_EQ(std::pair(user().amounts(), weapon.serialize()), before);
            const NotEnoughPage* page = Opened<NotEnoughPage>();
            const std::string answer = step.answers[place];
            EXPECT_EQ(page ? page->object().Find("txt_title")->Get<Text>()->text() : "",
                      answer.empty() ? "" : Phrase(answer + "/title"));
            // The first material of a limit-break is the shop's offer.
            EXPECT_EQ(Opened<ShopAdsPage>() != nullptr, answer.empty());
            // A page left open would answer for the next shortage.
            UIAssistant::main().CloseAll();
        }
        Hold(prices);
        EXPECT_TRUE(step.buy(weapon));
        // The text is level, copies, limit-breaks: the first step turns 19 into 20, the second
        // leaves the level and turns the last 0 into 1.
        EXPECT_EQ(weapon.serialize(), step.after);
        for (const Price& price : prices) EXPECT_EQ(user()[price.item], 0);
    }
}

TEST_F(EquipmentTest, AShortageLeadsWhereTheMaterialIsFoundOnceThatIsOpen) {
    WeaponItem& weapon = Own(1111, 20);
    const WeaponPrices prices = MaxupPrices(weapon);
    struct Case {
        ItemID short_of;
        bool (*buy)(WeaponItem&);
        bool (*arrived)();
        // The first stage from which the way there is open.
        int open_from;
    };
    for (const Case& shortage : {Case{ItemID::weapon_upgrade, LevelUp,
                                      [] { return Opened<BrotherDungeonPage>() != nullptr; }, 41}}) {
        // A limit-break needs the cap of 20, a level-up a level below it.
        weapon.set_level(shortage.buy == MaxUp ? 20 : 5);
        Hold(prices);
        user().Set(shortage.short_of, 0);
        // The locked way comes first. Its tap leaves the shortage page open, so the second round
        // skips the purchase and taps that same page with the way now open.
        for (const bool open : {false, true}) {
            user().set_real_stage(open ? shortage.open_from : 1);
            if (!Opened<NotEnoughPage>()) EXPECT_FALSE(shortage.buy(weapon));
            Skip(1);
            Tap(Opened<NotEnoughPage>(), "btn_go");
            Skip(1);
            EXPECT_EQ(Opened<NotEnoughPage>() == nullptr, open) << static_cast<int>(shortage.short_of);
            EXPECT_EQ(shortage.arrived(), open) << static_cast<int>(shortage.short_of);
        }
        UIAssistant::main().CloseAll();
        Skip(1);
    }
}

TEST_F(EquipmentTest, ShortOfTheLimitBreaksCrystalsGoesToTheConversionTab) {
    WeaponItem& weapon = Own(1111, 20);
    const WeaponPrices prices = MaxupPrices(weapon);
    Hold(prices);
    // Only the second price is short; a shortage of the first would bring up the shop's offer.
    user().Add(prices[1].item, -1);
    // The detail page is open beforehand, so the button has to turn it to the conversion tab.
    WeaponUpgradePage::Show(Gear::Of(weapon));
    Skip(1);
    EXPECT_FALSE(MaxUp(weapon));
    Skip(1);
    Tap(Opened<NotEnoughPage>(), "btn_go");
    Skip(1);
    EXPECT_FALSE(Opened<NotEnoughPage>());
    ASSERT_TRUE(Opened<WeaponUpgradePage>());
    EXPECT_EQ(Opened<WeaponUpgradePage>()->object().Find("tabs")->Get<TabStrip>()->current(),
              static_cast<int>(DetailTab::weapon_conversion));
}

// The accessories' upgrade pays in it.
TEST_F(EquipmentTest, AShortageOfJewelPolishLeadsToTheAgitOnceThePlayButtonIsOpen) {
    user().Set(ItemID::accessory_upgrade, 4);
    const Price price = PriceIn(ItemID::accessory_upgrade, 5);
    // Holding 4 against a price of 5 is short by 1. CheckPrices opens the shortage page besides
    // returning false.
    ASSERT_FALSE(CheckPrices({price}));
    Skip(1);
    NotEnoughPage* page = Opened<NotEnoughPage>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->object().Find("txt_go")->Get<Text>()->text(), Phrase("dungeon/agit"));

    // Stage 40 is one too low: the tap brings a toast and leaves the page standing for the second
    // tap at 41.
    user().set_real_stage(40);
    Tap(page, "btn_go");
    Skip(1);
    const Object* toast =
        UIAssistant::main().LayerOf(SafeAreaType::front_safe_area).Find("Toast/txt_message");
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->Get<Text>()->text(), Phrase("lock/msg"));
    EXPECT_TRUE(Opened<NotEnoughPage>());

    user().set_real_stage(41);
    Tap(page, "btn_go");
    Skip(1);
    EXPECT_FALSE(Opened<NotEnoughPage>());
    EXPECT_TRUE(Opened<BrotherAgitPage>());
}

TEST_F(EquipmentTest, OffersFollowOwnershipAndTheCaps) {
    struct Case {
        int copies, level, maxup;
        bool can_level, can_max;
    };
    WeaponItem& weapon = user()[1111];
    // An unowned weapon gets no offer, even at the cap. An owned one can level at 19, only
    // limit-break at 20, and level again at 20 after one limit-break. At level 100 with four
    // limit-breaks nothing is left to buy.
    for (const Case& state : {Case{0, 1, 0, false, false},
                              {0, 20, 0, false, false},
                              {1, 19, 0, true, false},
                              {1, 20, 0, false, true},
                              {1, 20, 1, true, false},
                              {1, 100, 4, false, false}}) {
        weapon.set_real_count(state.copies);
        weapon.set_level(state.level);
        weapon.set_maxup(state.maxup);
        EXPECT_EQ(CanLevelUp(weapon), state.can_level) << weapon.serialize();
        EXPECT_EQ(CanMaxUp(weapon), state.can_max) << weapon.serialize();
    }
}

TEST_F(EquipmentTest, AWeaponWithoutItsRowsIsNotForSale) {
    ExpectErrors errors;
    // Ample balances leave the missing rows as the reason to refuse.
    user().Set(ItemID::weapon_upgrade, 1e9);
    user().Set(ItemID::game_money, 1e9);
    const auto before = user().amounts();
    // No table knows the first, and the cost curve has no level 0.
    for (WeaponItem* weapon : {&Own(1999), &Own(1111, 0)}) {
        EXPECT_FALSE(CanLevelUp(*weapon));
        EXPECT_FALSE(LevelUp(*weapon));
        EXPECT_FALSE(MaxUp(*weapon));
    }
    EXPECT_EQ(user().amounts(), before);
}

TEST_F(EquipmentTest, BonusLinesLookAheadOnlyAsFarAsThePlayerCanGo) {
    WeaponItem& weapon = user()[1111];
    // For an unowned weapon `after` holds the value at its last level, which the checks below use
    // as their yardstick.
    const BonusLine unowned = BonusLine::Of(weapon).front();
    EXPECT_EQ(unowned.before, "MAX");

    Own(1111, weapon.last_level() - 1);
    EXPECT_EQ(BonusLine::Of(weapon).front().after, unowned.after);
    EXPECT_EQ(BonusLine::Of(weapon).back().before, "") << "its last bonus waits for a limit-break";

    // At the last level that value has become the present one and nothing lies ahead. With four
    // limit-breaks the last bonus has a value too.
    Own(1111, weapon.last_level()).set_maxup(4);
    EXPECT_EQ(BonusLine::Of(weapon).front().before, unowned.after);
    EXPECT_EQ(BonusLine::Of(weapon).front().after, "");
    EXPECT_NE(BonusLine::Of(weapon).back().before, "");
}

TEST_F(EquipmentTest, AMasteryLadderIsReadyOnlyBelowTheTopWithItsExperienceAndTheWhetstones) {
    using enum Mastery::Kind;
    WeaponProficiencyMapper& chart = ChartAssistant::main().weapon_proficiency;
    // Both rows are copied, because the top one is removed from the table further down and its
    // numbers are still needed then.
    const WeaponProficiencyDesign top = chart.At(Mastery::kTopGrade);
    const WeaponProficiencyDesign third = chart.At(3);
    struct Case {
        Mastery::Kind kind;
        int grade, exp;
        double whetstones;
        bool ready;
    };
    // A ladder below the top reads the row of its next grade: grade 10 needs the top row, grade 2
    // the third. Weapons are held to wp_exp, rings and pendants to acc_exp. Exact amounts are
    // enough, and one less of experience or whetstones is not.
    for (const Case& ladder : {
             Case{weapon, 10, top.wp_exp, double(top.goods_count), true},
             {weapon, 10, top.wp_exp - 1, double(top.goods_count), false},
             {weapon, 10, top.wp_exp, top.goods_count - 1.0, false},
             {ring, 10, top.acc_exp, double(top.goods_count), true},
             {pendant, 2, third.acc_exp, double(third.goods_count), true},
             {pendant, 2, third.acc_exp - 1, 1e9, false},
             // The top grade reads its own row, which it has already bought.
             {weapon, 11, top.wp_exp * 10, 1e9, false},
             {ring, 11, top.acc_exp * 10, 1e9, false},
             {pendant, 12, top.acc_exp * 10, 1e9, false},
         }) {
        user().Set(ItemID::weapon_upgrade, ladder.whetstones);
        const Mastery mastery{ladder.kind, ladder.grade, ladder.exp};
        EXPECT_EQ(mastery.IsReady(), ladder.ready) << int(ladder.kind) << " at grade " << ladder.grade;
    }

    ExpectErrors errors;
    // Rows for which the callback returns false are dropped, so grade 10 has no next row to read.
    // Ten times the experience and ample whetstones then do not make it ready, and Need() gives 0.
    EditRows(chart, [](const WeaponProficiencyDesign& row) { return row.grade != Mastery::kTopGrade; });
    user().Set(ItemID::weapon_upgrade, 1e9);
    EXPECT_FALSE((Mastery{weapon, 10, top.wp_exp * 10}.IsReady())) << "a hole in the table sells nothing";
    EXPECT_EQ((Mastery{weapon, 10, top.wp_exp}.Need()), 0);
}

}  // namespace
}  // namespace ember
